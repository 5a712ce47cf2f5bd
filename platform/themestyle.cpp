/*
 * Draws flat header sections and a plain tool-tip frame on top of Fusion, but only while colours
 * are set; without them the drawing and measuring overrides hand everything to the base style.
 * Measuring, caption placement and painting share the same constants, so the room added to a
 * section's size is what the caption rectangle later leaves free for padding and rules.
 */
#include "platform/themestyle.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionHeader>

namespace platform {

namespace {

// A themed header section: no bevel, a 1-pixel rule on its right and bottom
// edges, and 4 pixels of room each side of its caption and 1 above and below.
constexpr int sidePadding = 4;
constexpr int endPadding = 1;
constexpr int rule = 1;

}  // namespace

ThemeStyle::ThemeStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ThemeStyle::setColours(const std::optional<Colours>& colours) {
    // Only stores the value: no repaint or new layout is asked for here, although header sizes as
    // well as colours depend on it.
    colours_ = colours;
}

void ThemeStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Headers learn which section is under the mouse only from hover events.
    if (qobject_cast<QHeaderView*>(widget)) widget->setAttribute(Qt::WA_Hover, true);
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element != CE_HeaderSection || !colours_) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const QRect r = option->rect;
    // Both flags are needed, so a disabled header stays plain under the mouse.
    const bool hovered = (option->state & State_MouseOver) && (option->state & State_Enabled);
    painter->fillRect(r, hovered ? colours_->hover : colours_->header);
    // right() is the last column inside the rectangle, so a section 100 wide from x 0 gets its
    // rule at x 99.
    painter->fillRect(QRect(r.right(), r.top(), rule, r.height()), colours_->border);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), rule), colours_->border);
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelTipLabel || !colours_) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->fillRect(option->rect, option->palette.toolTipBase());
    painter->setPen(colours_->border);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so 100 x 20
    // is shrunk to 99 x 19 to stay inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
}

QSize ThemeStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const {
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Adds 9 across and 3 down, so 50 x 16 becomes 59 x 19; subElementRect takes the same amounts
    // off again.
    if (type == CT_HeaderSection && colours_)
        result += QSize(2 * sidePadding + rule, 2 * endPadding + rule);
    return result;
}

QRect ThemeStyle::subElementRect(SubElement element, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (element == SE_HeaderLabel && colours_)
        return option->rect.adjusted(sidePadding, endPadding, -(sidePadding + rule),
                                     -(endPadding + rule));
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace platform
