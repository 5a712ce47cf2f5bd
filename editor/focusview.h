#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

namespace platform {
class TextEdit;
}

namespace editor {

// How focus mode shows the scene editor's text, with no change of the text
// or its document: the column of text narrowed to a width and centred, the
// caret's line kept at the middle of the view (typewriter scrolling), and
// the caret's paragraph highlighted. Each part is off until set.
class FocusView : public QObject {
    Q_OBJECT
public:
    explicit FocusView(platform::TextEdit* edit, QObject* parent = nullptr);

    // The text column's width in pixels, centred in the editor; 0 gives the
    // text the editor's whole width again. A narrower editor gives it all
    // it has.
    void setColumnWidth(int pixels);
    int columnWidth() const { return column_; }
    // The view scrolls so that the caret's line is at its middle as the
    // caret moves (not while a mouse button is down, so a click or a drag
    // does not pull the text away); it may scroll half a view past the end.
    void setTypewriter(bool on);
    bool isTypewriter() const { return typewriter_; }
    void setHighlight(bool on);
    bool isHighlight() const { return highlight_; }

    // The caret's line to the middle of the view now.
    void centreCaret();

    // Where the highlight is drawn, in viewport coordinates: the caret's
    // paragraph across the view's width; empty while off.
    QRect highlightRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void caretMoved();
    void updateMargins();
    void ensureRange();
    void rangeChanged();
    void updateHighlight();
    void paintHighlight();

    QPointer<platform::TextEdit> edit_;
    int column_ = 0;
    bool typewriter_ = false;
    bool highlight_ = false;
    bool adjusting_ = false;  // the range and the scroll being set here
    QRect band_;              // the highlight as last drawn
};

}  // namespace editor
