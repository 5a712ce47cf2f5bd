/*
 * Draws a framed or plain container whose centred caption is painted over the frame's own drawing,
 * and passes each resize on as a signal.
 */
#include "platform/panel.h"

#include <QPainter>

namespace platform {

Panel::Panel(QWidget* parent, Bevel bevel) : QFrame(parent) {
    setBevel(bevel);
}

void Panel::setBevel(Bevel bevel) {
    if (bevel == Bevel::Raised) {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // contentsRect() leaves out the bevel, so the caption is centred inside the one-pixel frame
    // when there is one.
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

void Panel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    Q_EMIT resized();
}

}  // namespace platform
