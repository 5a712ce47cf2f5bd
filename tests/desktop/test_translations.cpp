// The translations: each language's sources hold exactly the texts marked
// in the code, every one translated with its placeholders and its access
// key kept, and the program installs them for the user's language.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

#include "platform/translations.h"

namespace {

struct Message {
    QString source;
    QString translation;
    bool unfinished = false;
};

// context -> its messages, as a .ts file holds them
using Messages = QMap<QString, QList<Message>>;

Messages readTs(const QString& path) {
    Messages messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("context")) {
            context.clear();
        } else if (xml.name() == QLatin1String("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = {};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages[context].append(message);
        }
    }
    return messages;
}

QStringList sourcesOf(const Messages& messages) {
    QStringList out;
    for (auto it = messages.begin(); it != messages.end(); ++it)
        for (const Message& m : it.value()) out.append(it.key() + u'\x1f' + m.source);
    out.sort();
    return out;
}

QStringList folders() {
    QProcess p;
    p.start(QStringLiteral(SOURCE_DIR "/scripts/translated-folders.sh"), {});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList languages() {
    return QDir(QStringLiteral(SOURCE_DIR "/translations"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression arg(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : arg.globalMatch(text)) found.append(m.captured());
    found.sort();
    return found;
}

// "&&" is a literal ampersand; any other "&" marks the access key.
// In rich text, "&nbsp;" and "&#9664;" are characters, not access keys.
int accessKeys(const QString& text) {
    static const QRegularExpression entity(QStringLiteral("&(#\\d+|#x[0-9A-Fa-f]+|[A-Za-z]+);"));
    QString plain = QString(text).remove(QStringLiteral("&&"));
    if (plain.contains(u'<')) plain.remove(entity);
    return plain.count(u'&');
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languagesAreThere() {
        QVERIFY(languages().contains(QStringLiteral("de")));
        QVERIFY(languages().contains(QStringLiteral("fr")));
        QCOMPARE(platform::translatedLanguages(), languages());
    }

    // Each folder's sources are what lupdate finds in its code today: a text
    // marked but not in the sources, or left there after it went, fails.
    void sourcesMatchTheCode_data() {
        QTest::addColumn<QString>("folder");
        for (const QString& f : folders()) QTest::newRow(qPrintable(f)) << f;
    }
    void sourcesMatchTheCode() {
        QFETCH(QString, folder);
        if (!QFileInfo::exists(QStringLiteral(LUPDATE))) QSKIP("lupdate is not installed");
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
        QProcess p;
        p.setWorkingDirectory(QStringLiteral(SOURCE_DIR));
        p.start(QStringLiteral(LUPDATE),
                {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                 // includes resolve from the top, as the code's do: a class
                 // in a namespace is then its translation context
                 QStringLiteral("-I"), QStringLiteral("."), folder, QStringLiteral("-ts"), fresh});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 0);
        const QStringList want = sourcesOf(readTs(fresh));
        for (const QString& language : languages()) {
            const QString ts =
                QStringLiteral(SOURCE_DIR "/translations/%1/%2.ts").arg(language, folder);
            const QStringList have = sourcesOf(readTs(ts));
            QStringList missing, stale;
            for (const QString& s : want)
                if (!have.contains(s)) missing.append(s.section(u'\x1f', 1));
            for (const QString& s : have)
                if (!want.contains(s)) stale.append(s.section(u'\x1f', 1));
            QVERIFY2(
                missing.isEmpty() && stale.isEmpty(),
                qPrintable(QStringLiteral("%1: run scripts/update-translations.sh %2; missing: %3; "
                                          "stale: %4")
                               .arg(ts, folder, missing.mid(0, 5).join(QStringLiteral(" | ")),
                                    stale.mid(0, 5).join(QStringLiteral(" | ")))));
        }
    }

    // Every text is translated, with the placeholders of its source and at
    // most the one access key a caption may have.
    void everyTextTranslated_data() {
        QTest::addColumn<QString>("ts");
        for (const QString& language : languages())
            for (const QString& folder : folders())
                QTest::newRow(qPrintable(language + u'/' + folder))
                    << QStringLiteral(SOURCE_DIR "/translations/%1/%2.ts").arg(language, folder);
    }
    void everyTextTranslated() {
        QFETCH(QString, ts);
        const Messages messages = readTs(ts);
        for (auto it = messages.begin(); it != messages.end(); ++it) {
            for (const Message& m : it.value()) {
                const QString where = it.key() + QStringLiteral(": ") + m.source;
                QVERIFY2(!m.unfinished && !m.translation.isEmpty(), qPrintable(where));
                QCOMPARE(placeholders(m.translation), placeholders(m.source));
                // "&Mana&ge" has two; a translation has the one a menu uses.
                QVERIFY2(accessKeys(m.translation) == std::min(accessKeys(m.source), 1),
                         qPrintable(where));
            }
        }
    }

    // The program speaks the first language of the user's that it knows.
    void installsTheUsersLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("installed");
        QTest::newRow("German") << "de_DE"
                                << "de";
        QTest::newRow("Swiss French") << "fr_CH"
                                      << "fr";
        QTest::newRow("English") << "en_GB"
                                 << "";
        QTest::newRow("not translated") << "fi_FI"
                                        << "";
    }
    void installsTheUsersLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, installed);
        QCOMPARE(platform::installTranslations(QLocale(locale)), installed);
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
