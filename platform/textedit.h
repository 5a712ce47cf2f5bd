#pragma once

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <memory>

namespace platform {

// What a text box takes from a clipboard or a drop: a copy of just the
// formats Qt's text control reads, made once. Nothing when the source is
// missing or offers nothing with content.
//
// Qt 6.4's text control reads the first of the source's formats without
// checking that there is one, and the X11 clipboard offers none while nobody
// owns it or after its owner has quit, which crashes every paste. Reading a
// fixed copy also keeps an owner that quits half-way from changing the
// formats between the control's checks and its reads.
std::unique_ptr<QMimeData> pastableCopy(const QMimeData* source);

// The program's multi-line text boxes. Every way text comes in (paste,
// Ctrl+V, Shift+Insert, the context menu, the middle-button selection
// paste, a drop) passes through insertFromMimeData, which pastes from
// pastableCopy() and otherwise does nothing, silently.
class TextEdit : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;
    using QTextEdit::viewportMargins;

    // Room above the text for what heads it without being part of it.
    void setTopMargin(int pixels) {
        top_ = pixels;
        setViewportMargins(left_, top_, right_, 0);
    }
    // Room beside the text, which narrows its column without a change of
    // the document.
    void setSideMargins(int left, int right) {
        left_ = left;
        right_ = right;
        setViewportMargins(left_, top_, right_, 0);
    }

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int left_ = 0, top_ = 0, right_ = 0;
};

class PlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform
