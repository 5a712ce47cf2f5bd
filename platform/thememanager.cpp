/*
 * Finds the theme files compiled into the program, parses the chosen one into a palette and a few
 * style colours, and applies both to the running application. names() and setStyle() first fill
 * the list of theme names and paths; the colours themselves are read at each switch to a theme. An
 * unknown name or a damaged file throws before anything in the application is changed. A
 * successful switch then goes in a fixed order: the shared style, the tool-tip palette, the
 * application palette, the list headers, and last the active name.
 */
#include "platform/thememanager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QMetaEnum>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/themestyle.h"

namespace platform {
namespace {

const QString systemTheme = QStringLiteral("Windows");
const QString themeFolder = QStringLiteral(":/themes");

// What readTheme() hands to setStyle(): the palette goes to the application, the colours to the
// shared ThemeStyle.
struct Theme {
    QPalette palette;
    ThemeStyle::Colours colours;
};

// Both texts go into one arg() call, which fills the places in a single pass, so a percent sign in
// the path is not taken for a place marker.
[[noreturn]] void damaged(const QString& path, const QString& why) {
    throw Error(
        QCoreApplication::translate("ThemeManager", "Theme file %1 is damaged: %2").arg(path, why));
}

// Parses "key = value" lines under "[section]" headings. A section named after a palette colour
// group sets palette roles: "Window = #202020" under "[Active]" sets that role for active windows.
// The result is returned only when the whole file is accepted; a problem found on the way leaves
// through damaged().
Theme readTheme(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) damaged(path, file.errorString());
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QMetaEnum groups = QMetaEnum::fromType<QPalette::ColorGroup>();

    Theme theme;
    QHash<QString, QString> style;  // the [Style] section (and the lines before any section)
    QString section;
    int colours = 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        // Only a '#' at the start of a line makes a comment, so colour values such as "#202020"
        // after the '=' are unaffected.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Refuses a line without '=' (-1) as well as one with nothing before it (0). Line numbers
        // in messages count from 1.
        if (eq <= 0)
            damaged(path, QCoreApplication::translate("ThemeManager", "line %1").arg(i + 1));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // Keys are not checked here, so the "name=" line that registerThemes() reads is accepted
        // and simply not used. A repeated key keeps its last value.
        if (section.isEmpty() || section == QLatin1String("Style")) {
            style.insert(key, value);
            continue;
        }
        bool groupOk = false;
        bool roleOk = false;
        const int group = groups.keyToValue(section.toLatin1().constData(), &groupOk);
        const int role = roles.keyToValue(key.toLatin1().constData(), &roleOk);
        const QColor colour = QColor::fromString(value);
        // The enum also has names that are no real group, such as All and Current. Their values
        // lie above Inactive, so this comparison refuses them.
        if (!groupOk || !roleOk || !colour.isValid() || group > QPalette::Inactive)
            damaged(path, QCoreApplication::translate("ThemeManager", "line %1").arg(i + 1));
        theme.palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role), colour);
        // Counts accepted lines for the check below. NColorRoles includes NoRole, which stands for
        // no colour, hence the minus one there.
        ++colours;
    }
    // Every role of the three groups, or the file is incomplete.
    if (colours != 3 * (QPalette::NColorRoles - 1))
        damaged(path, QCoreApplication::translate("ThemeManager", "incomplete palette"));
    // A missing key yields an empty string and so an invalid colour, which lets one check catch
    // absent and unreadable values alike.
    const QColor header = QColor::fromString(style.value(QStringLiteral("header")));
    const QColor border = QColor::fromString(style.value(QStringLiteral("border")));
    if (!header.isValid() || !border.isValid())
        damaged(path,
                QCoreApplication::translate("ThemeManager", "header or border colour missing"));
    // The order is header, hover, border. The hover colour has no key of its own in the file; it
    // is the palette's active button colour.
    theme.colours = {header, theme.palette.color(QPalette::Active, QPalette::Button), border};
    return theme;
}

// Every theme is drawn by Fusion, which follows the palette faithfully on
// every platform, through the one ThemeStyle that adds each theme's header
// and tool-tip colours. Installed once: changing the application's style
// re-polishes every widget.
ThemeStyle& themeStyle() {
    // The application deletes its style when another is installed. The QPointer then reads as null
    // instead of dangling, and a new style is made.
    static QPointer<ThemeStyle> style;
    if (!style || QApplication::style() != style.data()) {
        style = new ThemeStyle;  // the application takes ownership
        QApplication::setStyle(style);
    }
    return *style;
}

// Header sections size themselves from the style and keep the size; a change
// of theme can change their metrics, so they are told as if the style had
// changed. A header hears of that through its viewport.
void refreshHeaders() {
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        auto* header = qobject_cast<QHeaderView*>(w);
        if (!header) continue;
        // The event lives on the stack, so it must be sent and not posted: a posted event is
        // deleted by the event queue.
        QEvent change(QEvent::StyleChange);
        QApplication::sendEvent(header->viewport(), &change);
    }
}

// The tool-tip palette as the platform set it, for the system theme.
QPalette platformToolTipPalette() {
    // Captured once, at the first call, and kept. setStyle() must therefore call this before its
    // first QToolTip::setPalette(), or a theme's colours would be remembered as the platform's.
    static const QPalette palette = QToolTip::palette();
    return palette;
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. Each channel is made
// linear before the weights are applied.
double luminance(const QColor& c) {
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

// Fusion's standard palette, with its selection colour deepened just enough
// for white selected text to read well (the stock blue is a little light).
QPalette systemPalette() {
    // The factory hands over ownership. This instance serves only to supply the palette and is
    // deleted on return.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette pal = fusion->standardPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        QColor highlight = pal.color(group, QPalette::Highlight);
        const double text = luminance(pal.color(group, QPalette::HighlightedText));
        // The quotient is the contrast ratio. For white text (luminance 1) the loop runs until the
        // highlight's luminance is about 0.178, since 1.05 / 4.6 is about 0.228. Each step divides
        // the brightness by 1.04. The lower limit on the brightness ends the loop when the text is
        // too dark for the ratio to be reached.
        while ((text + 0.05) / (luminance(highlight) + 0.05) < 4.6 && highlight.value() > 10)
            highlight = highlight.darker(104);
        pal.setColor(group, QPalette::Highlight, highlight);
    }
    return pal;
}

}  // namespace

ThemeManager& ThemeManager::instance() {
    static ThemeManager manager;
    return manager;
}

// Starts out naming the system theme without applying it; style and palettes are touched only by
// setStyle().
ThemeManager::ThemeManager() : active_(systemTheme) {}

void ThemeManager::registerThemes() const {
    if (registered_) return;
    // Set before the search, so an empty result is not looked for again.
    registered_ = true;
    const QStringList files =
        QDir(themeFolder).entryList({QStringLiteral("*.theme")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        const QString path = themeFolder + QLatin1Char('/') + f;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QString first = QString::fromUtf8(file.readLine()).trimmed();
        // A file that cannot be opened or does not start with its name is left out without a
        // message, and setStyle() then does not find it.
        if (!first.startsWith(QLatin1String("name="))) continue;
        // Five characters are "name=": "name= Dusk" registers "Dusk".
        themes_.emplace_back(first.mid(5).trimmed(), path);
    }
    // Sorted by name ignoring case, whatever the files are called; names() lists the themes in
    // this order.
    std::sort(themes_.begin(), themes_.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
}

QStringList ThemeManager::names() const {
    registerThemes();
    QStringList result{systemTheme};
    for (const auto& t : themes_) result << t.first;
    return result;
}

void ThemeManager::setStyle(const QString& name) {
    registerThemes();
    if (systemTheme.compare(name, Qt::CaseInsensitive) == 0) {
        const QPalette tips = platformToolTipPalette();
        themeStyle().setColours(std::nullopt);
        QToolTip::setPalette(tips);
        QApplication::setPalette(systemPalette());
        // Comes after the style and palette changes because the headers measure themselves anew
        // during this call.
        refreshHeaders();
        // Stores the registered spelling, not the caller's: setStyle("windows") leaves "Windows"
        // as the active name.
        active_ = systemTheme;
        return;
    }
    for (const auto& [registered, path] : themes_) {
        if (registered.compare(name, Qt::CaseInsensitive) != 0) continue;
        const Theme theme = readTheme(path);  // may throw: the active theme stays
        const QPalette tips = platformToolTipPalette();
        themeStyle().setColours(theme.colours);
        // Starts from the platform's tool-tip palette and replaces two roles. The theme's active
        // colours are used for all groups, since setColor() without a group sets every one.
        QPalette themedTips = tips;
        for (QPalette::ColorRole role : {QPalette::ToolTipBase, QPalette::ToolTipText})
            themedTips.setColor(role, theme.palette.color(QPalette::Active, role));
        QToolTip::setPalette(themedTips);
        QApplication::setPalette(theme.palette);
        refreshHeaders();
        active_ = registered;
        return;
    }
    throw Error(QCoreApplication::translate("ThemeManager", "Style '%1' not found").arg(name));
}

bool ThemeManager::trySetStyle(const QString& name) {
    bool ok = false;
    guarded([&] {
        setStyle(name);
        // Reached only when setStyle() returned normally, so a refusal leaves the result false.
        ok = true;
    });
    return ok;
}

QString ThemeManager::activeName() const {
    return active_;
}

}  // namespace platform
