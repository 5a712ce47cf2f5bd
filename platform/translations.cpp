/*
 * Loads the translation files compiled into the program for one language and keeps a list of the
 * translators put in, so that they can be taken out again. installTranslations() first removes the
 * previous set, so a repeated call replaces the language.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

const QString kRoot = QStringLiteral(":/i18n");

QList<QTranslator*>& installed() {
    static QList<QTranslator*> translators;
    return translators;
}

// Takes over the translator: it is listed for removal if it loaded, and deleted if not.
bool install(QTranslator* translator, bool loaded) {
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed().append(translator);
    return true;
}

}  // namespace

QStringList translatedLanguages() {
    return QDir(kRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString installTranslations(const QLocale& locale) {
    removeTranslations();
    const QStringList available = translatedLanguages();
    for (const QString& ui : locale.uiLanguages()) {
        // Reduces a language tag to its bare language: "de-AT" becomes "de_AT", then "de".
        const QString language = QLocale(ui).name().section(u'_', 0, 0);
        // English ends the search, so languages the user ranks below it are not considered.
        if (language == QLatin1String("en")) return {};
        if (!available.contains(language)) continue;
        auto* app = QCoreApplication::instance();
        const QDir folder(kRoot + u'/' + language);
        for (const QString& file : folder.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            auto* translator = new QTranslator(app);
            install(translator, translator->load(folder.filePath(file)));
        }
        // Qt's standard dialogs and buttons, where the system has them.
        auto* qt = new QTranslator(app);
        // A missing Qt translation does not change the returned language.
        install(qt, qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        return language;
    }
    return {};
}

void removeTranslations() {
    for (QTranslator* translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
}

}  // namespace platform
