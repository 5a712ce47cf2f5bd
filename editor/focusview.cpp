#include "editor/focusview.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/textedit.h"

namespace editor {

FocusView::FocusView(platform::TextEdit* edit, QObject* parent) : QObject(parent), edit_(edit) {
    edit->viewport()->installEventFilter(this);
    connect(edit, &QTextEdit::cursorPositionChanged, this, &FocusView::caretMoved);
    // The editor sets its scroll range from the text's height whenever that
    // changes; the room past the end goes on top of it each time.
    connect(edit->verticalScrollBar(), &QScrollBar::rangeChanged, this, &FocusView::rangeChanged);
    // A scroll carries the band along with the text it lies under.
    connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { band_ = highlightRect(); });
}

void FocusView::setColumnWidth(int pixels) {
    column_ = std::max(0, pixels);
    updateMargins();
}

void FocusView::setTypewriter(bool on) {
    typewriter_ = on;
    if (!edit_) return;
    if (on) {
        centreCaret();
        return;
    }
    // Back to the range the text itself gives.
    QScrollBar* bar = edit_->verticalScrollBar();
    const int height = int(std::ceil(edit_->document()->documentLayout()->documentSize().height()));
    bar->setMaximum(std::max(0, height - edit_->viewport()->height()));
}

void FocusView::setHighlight(bool on) {
    highlight_ = on;
    updateHighlight();
}

bool FocusView::eventFilter(QObject* watched, QEvent* event) {
    if (!edit_ || watched != edit_->viewport()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Resize) {
        updateMargins();
        if (typewriter_) centreCaret();
        updateHighlight();
    } else if (event->type() == QEvent::Paint && highlight_) {
        paintHighlight();
    }
    return QObject::eventFilter(watched, event);
}

void FocusView::caretMoved() {
    if (typewriter_ && QGuiApplication::mouseButtons() == Qt::NoButton) centreCaret();
    if (highlight_) updateHighlight();
}

void FocusView::updateMargins() {
    if (!edit_) return;
    const QMargins now = edit_->viewportMargins();
    // The room the viewport has with no side margins.
    const int room = edit_->viewport()->width() + now.left() + now.right();
    const int wanted = column_ + 2 * int(std::ceil(edit_->document()->documentMargin()));
    int left = 0, right = 0;
    if (column_ > 0 && room > wanted) {
        left = (room - wanted) / 2;
        right = room - wanted - left;
    }
    if (left != now.left() || right != now.right()) edit_->setSideMargins(left, right);
}

void FocusView::ensureRange() {
    QScrollBar* bar = edit_->verticalScrollBar();
    const double height = edit_->document()->documentLayout()->documentSize().height();
    // Enough for the last line to come up to the middle.
    const int wanted = int(std::ceil(height)) - edit_->viewport()->height() / 2;
    if (bar->maximum() < wanted) bar->setMaximum(wanted);
}

void FocusView::rangeChanged() {
    if (!edit_ || !typewriter_ || adjusting_) return;
    adjusting_ = true;
    ensureRange();
    // The editor sets its range a moment after the text grows, which can
    // pull the view back: the caret goes to the middle again then.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) centreCaret();
    adjusting_ = false;
}

void FocusView::centreCaret() {
    if (!edit_) return;
    const bool nested = std::exchange(adjusting_, true);
    ensureRange();
    QScrollBar* bar = edit_->verticalScrollBar();
    const int delta = edit_->cursorRect().center().y() - edit_->viewport()->height() / 2;
    if (delta != 0) bar->setValue(bar->value() + delta);
    adjusting_ = nested;
}

QRect FocusView::highlightRect() const {
    if (!edit_ || !highlight_) return {};
    const QRectF block =
        edit_->document()->documentLayout()->blockBoundingRect(edit_->textCursor().block());
    const int top = int(std::floor(block.top())) - edit_->verticalScrollBar()->value();
    return {0, top, edit_->viewport()->width(), int(std::ceil(block.height()))};
}

void FocusView::updateHighlight() {
    if (!edit_) return;
    const QRect now = highlightRect();
    if (now == band_) return;
    edit_->viewport()->update(band_);
    edit_->viewport()->update(now);
    band_ = now;
}

void FocusView::paintHighlight() {
    const QRect band = highlightRect();
    if (band.isEmpty()) return;
    // A tint of the selection colour over the page, light enough to read
    // through; drawn before the text, which the editor draws over it. (An
    // extra selection would draw the paragraph's text twice at every key.)
    QColor tint = edit_->palette().color(QPalette::Highlight);
    tint.setAlpha(40);
    QPainter painter(edit_->viewport());
    painter.fillRect(band, tint);
}

}  // namespace editor
