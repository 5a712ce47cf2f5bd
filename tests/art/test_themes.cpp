/*
 * Switches the application through its themes and reads back the palette, the style and a grabbed
 * header to see that the switch took hold. Two colour helpers turn palette colours into contrast
 * ratios, and two more read the expected colours from the theme files. The theme is global state,
 * so cleanup() sets "Windows" after each row, and tests that need another starting point set it
 * first. Refused names are tested both through setStyle(), which throws, and trySetStyle(), which
 * shows a box and returns false.
 */
#include <QHeaderView>
#include <QProxyStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>

#include "platform/errors.h"
#include "platform/thememanager.h"
#include "tests/support/testsupport.h"

using platform::ThemeManager;

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white.
double luminance(const QColor& c) {
    // Undoes the sRGB gamma; dark values up to the threshold lie on a straight line, the rest on a
    // power curve.
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives exactly 1.
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// WCAG contrast ratio, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b) {
    // The order of the two colours does not matter, since the lighter one always goes on top. The
    // 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21, equal colours give
    // 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Names that promise a dark or a light look.
const QStringList darkByName = {"Carbon",
                                "Charcoal Dark Slate",
                                "Cyan Night",
                                "Metropolis UI Black",
                                "Metropolis UI Dark",
                                "Obsidian",
                                "Onyx Blue",
                                "TabletDark",
                                "Windows10 Dark",
                                "Aqua Graphite",
                                "Golden Graphite",
                                "Ruby Graphite"};
// A theme in neither list is checked for contrast only, not for how dark its window is.
const QStringList lightByName = {"Light",
                                 "Tablet Light",
                                 "Iceberg Classico",
                                 "Lavender Classico",
                                 "Slate Classico",
                                 "Aqua Light Slate",
                                 "Emerald Light Slate",
                                 "Sky",
                                 "Silver",
                                 "Windows10",
                                 "Windows",
                                 "Luna"};

// Gives an empty string when the resource cannot be opened. Resource paths are case-sensitive, so
// the stem must be spelled as the file is, here "carbon" and not "Carbon".
QString themeFile(const QString& stem) {
    QFile file(QStringLiteral(":/themes/%1.theme").arg(stem));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The colour of a "key=#rrggbb" line of a theme file.
QColor colourIn(const QString& theme, const QString& key) {
    // With MultilineOption, ^ and $ match at each line, so the key must begin its line and the
    // colour must end it.
    const QRegularExpression line(QStringLiteral("^%1=(#[0-9a-fA-F]{6})$").arg(key),
                                  QRegularExpression::MultilineOption);
    // Without a match captured(1) is empty and the colour invalid, which then fails the comparison
    // with a real pixel.
    return QColor::fromString(line.match(theme).captured(1));
}

}  // namespace

class TestThemes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void cleanup() { ThemeManager::instance().setStyle(QStringLiteral("Windows")); }

    void namesAreTheFortyWithTheSystemThemeFirst() {
        const QStringList names = ThemeManager::instance().names();
        // Checked on the list as returned, because the sorted copy below loses the place of the
        // system theme.
        QCOMPARE(names.first(), QStringLiteral("Windows"));
        QCOMPARE(names.size(), 40);
        QStringList sorted = names;
        sorted.sort(Qt::CaseInsensitive);
        QCOMPARE(sorted, testsupport::themeNames());
    }

    void switchMatchesNameIgnoringCase_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("registered");
        QTest::newRow("lower case") << "carbon"
                                    << "Carbon";
        QTest::newRow("upper case with blank") << "ICEBERG CLASSICO"
                                               << "Iceberg Classico";
        QTest::newRow("mixed case") << "tabletdark"
                                    << "TabletDark";
        QTest::newRow("system theme") << "wINDOWS"
                                      << "Windows";
        // "Windows", "Windows10" and "Windows10 Dark" share a beginning, so a match by prefix
        // could stop at the wrong one.
        QTest::newRow("name that prefixes another") << "windows10"
                                                    << "Windows10";
    }
    void switchMatchesNameIgnoringCase() {
        QFETCH(QString, asked);
        QFETCH(QString, registered);
        // No row expects "Light", so a switch that did nothing would be noticed.
        ThemeManager::instance().setStyle(QStringLiteral("Light"));
        ThemeManager::instance().setStyle(asked);
        QCOMPARE(ThemeManager::instance().activeName(), registered);
    }

    // The switch reaches widgets that already exist, and the system theme is
    // the plain standard look.
    void switchAppliesToTheWholeApplication() {
        // Created and shown before the switch, to prove that living widgets are reached.
        QLineEdit edit;
        edit.show();
        ThemeManager::instance().setStyle(QStringLiteral("Carbon"));
        const QColor carbonBase = QApplication::palette().color(QPalette::Base);
        QVERIFY(luminance(carbonBase) < 0.05);
        // A top-level window hears of the palette through a posted event.
        QTRY_COMPARE(edit.palette().color(QPalette::Base), carbonBase);
        // QToolTip keeps a palette of its own, which does not follow from the application palette
        // being right.
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase),
                 QApplication::palette().color(QPalette::ToolTipBase));

        ThemeManager::instance().setStyle(QStringLiteral("Windows"));
        // The application style is a proxy around a base style, so the plain look is recognised by
        // the base.
        const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::palette().color(QPalette::Base),
                 QApplication::style()->standardPalette().color(QPalette::Base));
        QTRY_COMPARE(edit.palette().color(QPalette::Base),
                     QApplication::palette().color(QPalette::Base));
        // Themes are drawn by the style alone: a style sheet would make every
        // widget created afterwards costly to build.
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    // A theme draws flat list headers in its own colours with a rule along
    // their bottom edge, taller than the plain ones by their padding and rule;
    // an existing header takes the new size at once, both ways.
    void headersFollowTheTheme() {
        QTreeWidget list;
        list.setHeaderLabels({QStringLiteral("Chapter")});
        list.resize(240, 120);
        list.show();
        // Measured under "Windows", and the reference for both directions of the switch.
        const int plainHeight = list.header()->sizeHint().height();

        ThemeManager::instance().setStyle(QStringLiteral("Carbon"));
        // The three extra pixels are the padding and the rule. QTRY_COMPARE runs the event loop
        // until the new size has arrived.
        QTRY_COMPARE(list.header()->height(), plainHeight + 3);
        QCOMPARE(qApp->styleSheet(), QString());
        const QImage shot = list.header()->grab().toImage();
        const QString theme = themeFile(QStringLiteral("carbon"));
        // x = 200 lies inside the 240 wide list but to the right of the short caption, so the
        // pixel is plain background.
        QCOMPARE(QColor(shot.pixel(200, 3)), colourIn(theme, QStringLiteral("header")));
        // The last pixel row is the rule.
        QCOMPARE(QColor(shot.pixel(200, shot.height() - 1)),
                 colourIn(theme, QStringLiteral("border")));

        ThemeManager::instance().setStyle(QStringLiteral("Windows"));
        QTRY_COMPARE(list.header()->height(), plainHeight);
    }

    void unknownNameRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("unknown") << "Nope";
        QTest::newRow("empty") << "";
        QTest::newRow("trailing blank") << "Carbon ";
        QTest::newRow("blank inside") << "Windows 10";
        QTest::newRow("file name, not theme name") << "carbon.theme";
    }
    void unknownNameRefused() {
        QFETCH(QString, name);
        ThemeManager& themes = ThemeManager::instance();
        // A theme other than the default, so falling back to "Windows" after a refusal would show
        // as well.
        themes.setStyle(QStringLiteral("Sky"));
        const QColor before = QApplication::palette().color(QPalette::Window);
        try {
            themes.setStyle(name);
            // Reached only when setStyle() did not throw; QFAIL ends the test function here.
            QFAIL("an unknown name was accepted");
        } catch (const platform::Error& e) {
            // The message quotes the name unchanged, including a trailing blank or nothing at all.
            QCOMPARE(e.text(), QStringLiteral("Style '%1' not found").arg(name));
        }
        // A refusal leaves both the name and the palette as they were, so the name has to be
        // checked before anything is switched or the switch undone.
        QCOMPARE(themes.activeName(), QStringLiteral("Sky"));
        QCOMPARE(QApplication::palette().color(QPalette::Window), before);
    }

    void trySetStyleShowsTheRefusal() {
        // Set up before the call, because a modal box blocks until it is answered.
        testsupport::BoxAnswer answer(QMessageBox::Ok);
        QVERIFY(!ThemeManager::instance().trySetStyle(QStringLiteral("Neon")));
        QCOMPARE(answer.count(), 1);
        QCOMPARE(answer.first().text, QStringLiteral("Style 'Neon' not found"));
        QCOMPARE(answer.first().caption, QStringLiteral("Quillary"));
        QCOMPARE(answer.first().icon, QMessageBox::Critical);
        QCOMPARE(ThemeManager::instance().activeName(), QStringLiteral("Windows"));
        // A known name returns true, and its case is ignored here too.
        QVERIFY(ThemeManager::instance().trySetStyle(QStringLiteral("glow")));
        QCOMPARE(ThemeManager::instance().activeName(), QStringLiteral("Glow"));
    }

    void everyThemeIsReadable_data() {
        QTest::addColumn<QString>("name");
        for (const QString& n : ThemeManager::instance().names()) QTest::newRow(qPrintable(n)) << n;
    }
    void everyThemeIsReadable() {
        QFETCH(QString, name);
        ThemeManager::instance().setStyle(name);
        const QPalette pal = QApplication::palette();
        // Each text role with the background it is drawn on.
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::Text, QPalette::Base},
            {QPalette::WindowText, QPalette::Window},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::ToolTipText, QPalette::ToolTipBase}};
        // Inactive is the group of windows without focus, which people still read. The limit of
        // 4.5 is the WCAG AA level for normal text.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const auto& [fg, bg] : pairs) {
                const double ratio = contrast(pal.color(group, fg), pal.color(group, bg));
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1/%2 in group %3: %4")
                                                      .arg(fg)
                                                      .arg(bg)
                                                      .arg(group)
                                                      .arg(ratio)));
            }
        }
        // Greyed text: still visible, but plainly weaker than normal text.
        for (const auto& [fg, bg] : {std::pair{QPalette::Text, QPalette::Base},
                                     std::pair{QPalette::WindowText, QPalette::Window},
                                     std::pair{QPalette::ButtonText, QPalette::Button}}) {
            // Disabled text is measured against the disabled background, as the two are drawn
            // together.
            const double normal =
                contrast(pal.color(QPalette::Active, fg), pal.color(QPalette::Active, bg));
            const double greyed =
                contrast(pal.color(QPalette::Disabled, fg), pal.color(QPalette::Disabled, bg));
            // With a normal ratio of 10, the greyed one must lie from 1.5 to just under 8; with
            // the smallest allowed normal ratio of 4.5 it must stay below 3.6.
            QVERIFY2(greyed >= 1.5 && greyed < normal * 0.8,
                     qPrintable(QStringLiteral("role %1: greyed %2, normal %3")
                                    .arg(fg)
                                    .arg(greyed)
                                    .arg(normal)));
        }
        // The two limits leave a gap on purpose wide enough for mid grey: #808080 has a luminance
        // of about 0.22 and counts as neither dark nor light.
        const double window = luminance(pal.color(QPalette::Window));
        if (darkByName.contains(name)) QVERIFY2(window < 0.1, qPrintable(QString::number(window)));
        if (lightByName.contains(name)) QVERIFY2(window > 0.5, qPrintable(QString::number(window)));
    }
};

QTEST_MAIN(TestThemes)
#include "test_themes.moc"
