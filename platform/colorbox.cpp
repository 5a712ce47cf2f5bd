/*
 * A combo box of named colours that holds one 32-bit colour value, which need not be among its
 * entries. The constructor fills the list from colorTable(), each entry carrying its value as item
 * data, and paintSwatches() draws the icons from that data. The user's choice reaches color_
 * through the index signal, while setColor() also writes it directly. Some values are looked up in
 * the palette by toQColor(), so a palette change redraws the icons.
 */
#include "platform/colorbox.h"

#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/inifile.h"

namespace platform {
namespace {

constexpr quint32 kDefault = 0x20000000;
constexpr quint32 kNone = 0x1FFFFFFF;

}  // namespace

ColorBox::ColorBox(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(16, 12));
    // Narrow by default: the longest identifiers are long, and the drop-down
    // list widens itself to show them.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(8);
    for (const NamedColor& c : colorTable()) {
        // Neither value is offered in the list, though setColor() can still hold them.
        if (c.value == kDefault || c.value == kNone) continue;
        addItem(QString::fromLatin1(c.name), QVariant::fromValue(c.value));
    }
    paintSwatches();
    setCurrentIndex(0);
    // Connected only after the list is filled, so filling it leaves color_ alone.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) color_ = itemData(index).value<quint32>();
    });
}

void ColorBox::setColor(quint32 color) {
    color_ = color;
    // A value not in the list gives index -1, which the handler above ignores.
    setCurrentIndex(findData(QVariant::fromValue(color)));
    color_ = color;  // an offered colour or not, the box holds this one
}

QColor ColorBox::toQColor(quint32 color, const QPalette& pal) {
    // Red is the low byte: 0x000080FF gives red 255, green 128, blue 0.
    if ((color & 0xFF000000u) == 0)
        return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
    // Past this line the top byte is FF and the low byte picks a palette role: 0xFF00000F is 15,
    // the window colour.
    if ((color & 0xFF000000u) != 0xFF000000u) return pal.color(QPalette::Base);
    // clang-format off
    switch (color & 0xFFu) {
        case 0: return pal.color(QPalette::Button);           // scroll bar
        case 1: return pal.color(QPalette::Dark);             // desktop
        case 2: case 13: case 29: return pal.color(QPalette::Highlight);
        case 3: case 12: case 16: return pal.color(QPalette::Mid);
        case 4: case 10: case 11: case 15: case 30: return pal.color(QPalette::Window);
        case 5: return pal.color(QPalette::Base);
        case 6: case 21: return pal.color(QPalette::Shadow);
        case 7: case 8: case 19: return pal.color(QPalette::WindowText);
        case 9: case 14: return pal.color(QPalette::HighlightedText);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 18: return pal.color(QPalette::ButtonText);
        case 20: return pal.color(QPalette::Light);
        case 22: case 28: return pal.color(QPalette::Midlight);
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        case 26: return pal.color(QPalette::Link);
        case 27: return pal.color(QPalette::Highlight).lighter(140);
        // Reached by 25 and by everything above 30.
        default: return pal.color(QPalette::Base);
    }
    // clang-format on
}

void ColorBox::paintSwatches() {
    const QSize size = iconSize();
    const QColor frame = palette().color(QPalette::WindowText);
    for (int i = 0; i < count(); ++i) {
        QPixmap pix(size);
        pix.fill(toQColor(itemData(i).value<quint32>(), palette()));
        QPainter p(&pix);
        p.setPen(frame);
        // The outline covers one pixel more than the size given, hence the minus one.
        p.drawRect(0, 0, size.width() - 1, size.height() - 1);
        p.end();
        setItemIcon(i, QIcon(pix));
    }
}

void ColorBox::changeEvent(QEvent* event) {
    // A theme switch changes what the desktop-scheme colours look like.
    if (event->type() == QEvent::PaletteChange) paintSwatches();
    QComboBox::changeEvent(event);
}

}  // namespace platform
