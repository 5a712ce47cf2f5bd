#pragma once

#include <QColor>
#include <QProxyStyle>
#include <optional>

namespace platform {

// Fusion, plus the few things a theme draws its own way: flat list headers
// with a ruled edge, and the tool-tip frame. The style draws them rather than
// an application style sheet because a style sheet puts every widget created
// after it through the style-sheet machinery, which made building the
// windows at start-up half as costly again.
class ThemeStyle : public QProxyStyle {
public:
    struct Colours {
        QColor header;  // header section background
        QColor hover;   // the section under the mouse
        QColor border;  // header rules and tool-tip frame
    };

    ThemeStyle();

    // No colours: Fusion's own look throughout.
    void setColours(const std::optional<Colours>& colours);

    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;

private:
    std::optional<Colours> colours_;
};

}  // namespace platform
