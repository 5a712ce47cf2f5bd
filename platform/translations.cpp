#include "platform/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

namespace {

const QString kRoot = QStringLiteral(":/i18n");

}  // namespace

QStringList translatedLanguages() {
    return QDir(kRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString installTranslations(const QLocale& locale) {
    const QStringList available = translatedLanguages();
    for (const QString& ui : locale.uiLanguages()) {
        const QString language = QLocale(ui).name().section(u'_', 0, 0);
        if (language == QLatin1String("en")) return {};
        if (!available.contains(language)) continue;
        auto* app = QCoreApplication::instance();
        const QDir folder(kRoot + u'/' + language);
        for (const QString& file : folder.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            auto* translator = new QTranslator(app);
            if (translator->load(folder.filePath(file)))
                QCoreApplication::installTranslator(translator);
            else
                delete translator;
        }
        // Qt's standard dialogs and buttons, where the system has them.
        auto* qt = new QTranslator(app);
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return language;
    }
    return {};
}

}  // namespace platform
