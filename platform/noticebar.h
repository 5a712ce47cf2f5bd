#pragma once

#include <QFrame>
#include <QString>

class QLabel;
class QToolButton;

namespace platform {

// A one-line notice across the top of a pane: an icon and a text, drawn in
// the theme's tooltip colours, with a close button when the reader may
// dismiss it. It never takes the keyboard focus, so typing goes on where it
// was while it shows.
class NoticeBar : public QFrame {
    Q_OBJECT
public:
    explicit NoticeBar(QWidget* parent = nullptr);
    // Shows `text`; an empty text hides the bar.
    void setNotice(const QString& text, bool closable);
    QString text() const;
    bool isClosable() const;

Q_SIGNALS:
    // The reader pressed the close button; the bar is hidden.
    void closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    QLabel* icon_ = nullptr;
    QLabel* text_ = nullptr;
    QToolButton* close_ = nullptr;
};

}  // namespace platform
