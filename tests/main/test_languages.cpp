// The windows in each language: every text they show is marked for
// translation, and under each translation no caption is cut off.

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>

#include "main/forms.h"
#include "main/mainform.h"
#include "platform/translations.h"
#include "tests/support/testsupport.h"

namespace {

// Every source text of the translations (all languages hold the same).
QSet<QString> markedTexts() {
    QSet<QString> texts;
    const QDir folder(QStringLiteral(SOURCE_DIR "/translations/de"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")})) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                texts.insert(xml.readElementText());
        }
    }
    return texts;
}

// The windows of a run: the main window and the dialogs made with it.
QList<QWidget*> windows() {
    QList<QWidget*> out{MainForm};
    for (QWidget* w : MainForm->findChildren<QWidget*>())
        if (w->isWindow()) out.append(w);
    return out;
}

struct Shown {
    QString where;
    QString text;
};

// The captions, titles, headers and menu items of `window`.
QList<Shown> textsOf(QWidget* window) {
    QList<Shown> out;
    const QString name = window->objectName();
    auto add = [&](const QObject* o, const QString& text) {
        out.append({name + u'.' + o->objectName(), text});
    };
    add(window, window->windowTitle());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->textFormat() != Qt::RichText) add(l, l->text());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        add(b, b->text());
        add(b, b->toolTip());
    }
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) add(g, g->title());
    for (QTabWidget* t : window->findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i) add(t, t->tabText(i));
    for (QHeaderView* h : window->findChildren<QHeaderView*>()) {
        QAbstractItemModel* m = h->model();
        if (!m) continue;
        for (int i = 0; i < m->columnCount(); ++i)
            add(h, m->headerData(i, h->orientation()).toString());
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        add(a, a->text());
        // Qt's own tooltip is the caption without its access key and "...".
        const QString ownTip =
            QString(a->text()).remove(QStringLiteral("...")).remove(u'&').trimmed();
        if (a->toolTip() != ownTip) add(a, a->toolTip());
    }
    return out;
}

// Names, keys and numbers are not words to translate.
bool needsTranslation(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    if (!letters.match(text).hasMatch()) return false;
    static const QSet<QString> names{QStringLiteral("Quillary"), QStringLiteral("H1"),
                                     QStringLiteral("H2"),       QStringLiteral("H3"),
                                     QStringLiteral("Facebook"), QStringLiteral("LinkedIn")};
    // The About box's version and web address.
    static const QRegularExpression versionOrAddress(
        QStringLiteral(R"(^(Quillary v[\d.]+|www\.[\w.-]+)$)"));
    return !names.contains(text) && !versionOrAddress.match(text).hasMatch();
}

// A text put together from a marked one with words of its own, "Book %1
// words", is marked.
bool fillsMarked(const QString& text, const QSet<QString>& marked) {
    static QList<QRegularExpression> patterns;
    if (patterns.isEmpty()) {
        static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
        static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        for (const QString& m : marked) {
            const QStringList parts = m.split(placeholder);
            if (parts.size() < 2 || !parts.join(QString()).contains(word)) continue;
            QStringList escaped;
            for (const QString& part : parts) escaped << QRegularExpression::escape(part);
            patterns.append(QRegularExpression(
                QRegularExpression::anchoredPattern(escaped.join(QStringLiteral(".*")))));
        }
    }
    return std::any_of(patterns.begin(), patterns.end(),
                       [&text](const QRegularExpression& p) { return p.match(text).hasMatch(); });
}

// A tooltip "Bold (Ctrl+B)" is marked when its caption is.
QString withoutKey(const QString& text) {
    static const QRegularExpression key(QStringLiteral(R"( \([^()]*\)$)"));
    return QString(text).remove(key);
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void cleanup() { platform::removeTranslations(); }

    // What the English windows show is marked, so each language can have it.
    void everyTextIsMarked() {
        const QSet<QString> marked = markedTexts();
        testsupport::FreshWindows fresh;
        QStringList unmarked;
        for (QWidget* window : windows())
            for (const Shown& s : textsOf(window))
                if (needsTranslation(s.text) && !marked.contains(s.text) &&
                    !marked.contains(withoutKey(s.text)) && !fillsMarked(s.text, marked))
                    unmarked.append(s.where + QStringLiteral(": ") + s.text);
        unmarked.removeDuplicates();
        QVERIFY2(unmarked.isEmpty(),
                 qPrintable(QString::number(unmarked.size()) + QStringLiteral(" unmarked, e.g. ") +
                            unmarked.mid(0, 15).join(QStringLiteral("\n"))));
    }

    // Under each language the windows are drawn without a caption cut off:
    // each label and button is at least as wide as its text needs.
    void captionsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        for (const QString& l : platform::translatedLanguages()) QTest::newRow(qPrintable(l)) << l;
    }
    void captionsFit() {
        QFETCH(QString, language);
        platform::installTranslations(QLocale(language));
        testsupport::FreshWindows fresh;
        QStringList cut;
        for (QWidget* window : windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(window) || w->width() == 0) continue;
                const auto* label = qobject_cast<QLabel*>(w);
                const auto* button = qobject_cast<QAbstractButton*>(w);
                if (label &&
                    (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()))
                    continue;
                if (button && (button->text().isEmpty() || qobject_cast<const QToolButton*>(w)))
                    continue;
                if (!label && !button) continue;
                const QString text = label ? label->text() : button->text();
                // A push button's least width is the style's, not its text's.
                int need = w->sizeHint().width();
                if (qobject_cast<const QPushButton*>(w)) {
                    const QString shown = QString(text)
                                              .replace(QStringLiteral("&&"), QStringLiteral("\x1f"))
                                              .remove(u'&');
                    need = w->fontMetrics().horizontalAdvance(shown) + 8 +
                           (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
                }
                if (need > w->width() + 1)
                    cut.append(QStringLiteral("%1.%2 \"%3\": %4 of %5 pixels")
                                   .arg(window->objectName(), w->objectName(), text)
                                   .arg(need)
                                   .arg(w->width()));
            }
            window->hide();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QString::number(cut.size()) + QStringLiteral(" cut:\n") +
                                           cut.mid(0, 20).join(u'\n')));
    }

    // In each translation the items of a menu, and the menus of the menu
    // bar, have access keys of their own.
    void accessKeysDiffer_data() {
        QTest::addColumn<QString>("language");
        for (const QString& l : platform::translatedLanguages()) QTest::newRow(qPrintable(l)) << l;
    }
    void accessKeysDiffer() {
        QFETCH(QString, language);
        platform::installTranslations(QLocale(language));
        testsupport::FreshWindows fresh;
        QList<QWidget*> menus{MainForm->menuBar()};
        for (QMenu* m : MainForm->findChildren<QMenu*>()) menus.append(m);
        QStringList clashes;
        for (QWidget* menu : menus) {
            QHash<QChar, QString> seen;
            for (QAction* a : menu->actions()) {
                const QString text = QString(a->text()).remove(QStringLiteral("&&"));
                const int at = text.indexOf(u'&');
                if (at < 0 || at + 1 >= text.size()) continue;
                const QChar key = text.at(at + 1).toLower();
                if (seen.contains(key))
                    clashes.append(menu->objectName() + QStringLiteral(": ") + seen.value(key) +
                                   QStringLiteral(" / ") + a->text());
                seen.insert(key, a->text());
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
