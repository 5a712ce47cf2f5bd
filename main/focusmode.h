#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class TMainForm;

namespace editor {
class FocusView;
}

// Focus mode of the main window: the window full screen with only the page
// of text, in the same editor showing the same document, and everything
// else as it was on leaving. While on, the pointer at the top edge brings
// the menu bar and the main toolbar back, at the left edge the chapters and
// scenes, at the right edge the story bible; each goes again when the
// pointer leaves it for the text.
class FocusMode : public QObject {
    Q_OBJECT
public:
    explicit FocusMode(TMainForm* window);

    bool isActive() const { return active_; }
    void enter();
    void leave();
    // The settings of the page (font, width, typewriter, highlight) again.
    void applySettings();
    editor::FocusView* view() const { return view_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerAt(QPoint global);
    void showTop(bool on);
    void showSide(QWidget* pane, int index, bool on);
    void restoreSizes();

    TMainForm* w_;
    editor::FocusView* view_;
    bool active_ = false;
    bool top_ = false;
    // The window as it was before: put back exactly on leaving.
    struct Saved {
        Qt::WindowStates state;
        QByteArray geometry;
        QList<int> mainSizes;
        QList<int> leftSizes;
        QList<QPair<QPointer<QWidget>, bool>> shown;  // each hidden part: was it shown
        int menuMinimum = 0;
        int menuMaximum = 0;
        int frameShape = 0;
        QPointer<QWidget> focus;
    } saved_;
};
