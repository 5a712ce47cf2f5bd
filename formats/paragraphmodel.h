#pragma once

#include <QTextFormat>
#include <QTextListFormat>
#include <algorithm>
#include <cmath>

// The paragraph geometry of a scene: a first-line indent and a continuation
// offset in points (following lines start at indent + offset). Qt has no such
// pair, so both are kept exactly as block properties and the drawn margins
// (leftMargin, textIndent) are derived from them. The editor and the file
// formats share this so a saved paragraph comes back as it was drawn.
namespace formats {

inline constexpr int IndentProperty = QTextFormat::UserProperty + 0x5100;
inline constexpr int OffsetProperty = QTextFormat::UserProperty + 0x5101;

// Qt lays documents out in pixels; our geometry is 96 dpi.
inline constexpr double PixelsPerPoint = 96.0 / 72.0;

// Room kept left of a bulleted paragraph's text so the bullet stays visible
// even when indent + offset would put the text at the left edge.
inline constexpr double BulletRoomPoints = 10.0;

// Lists numbered in any style (1., a., iv.) count as numbered lists, which
// the files keep as 1., 2., ...; the other styles are bullets.
inline bool isNumberedList(const QTextListFormat& format) {
    return format.style() <= QTextListFormat::ListDecimal;
}

// Values read back from drawn margins (text pasted from elsewhere carries no
// properties) are rounded to a hundredth of a point.
inline double roundPoints(double points) {
    return std::round(points * 100.0) / 100.0;
}

inline double indentPoints(const QTextBlockFormat& format) {
    if (format.hasProperty(IndentProperty)) return format.doubleProperty(IndentProperty);
    return roundPoints((format.leftMargin() + format.textIndent()) / PixelsPerPoint);
}

inline double offsetPoints(const QTextBlockFormat& format) {
    if (format.hasProperty(OffsetProperty)) return format.doubleProperty(OffsetProperty);
    return roundPoints(-format.textIndent() / PixelsPerPoint);
}

// Recomputes leftMargin/textIndent of `format` from its indent/offset
// properties. Negative positions are drawn at the left edge; a bulleted
// paragraph keeps room for its bullet.
inline void deriveMargins(QTextBlockFormat& format, bool bulleted) {
    const double indent = format.doubleProperty(IndentProperty);
    const double offset = format.doubleProperty(OffsetProperty);
    // The widget cannot draw left of its edge: negative positions are drawn at it.
    const double first = std::max(0.0, indent);
    double rest = std::max(0.0, indent + offset);
    if (bulleted) {
        // Qt draws the bullet left of the first line, so the first line starts
        // where the following lines do.
        rest = std::max(rest, BulletRoomPoints);
        format.setLeftMargin(rest * PixelsPerPoint);
        format.setTextIndent(0);
    } else {
        format.setLeftMargin(rest * PixelsPerPoint);
        format.setTextIndent((first - rest) * PixelsPerPoint);
    }
}

}  // namespace formats
