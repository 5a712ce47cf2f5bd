/*
 * Shows a warning icon, a wrapping text and an optional close button in one row, hidden until
 * setNotice() gives it a text. No separate state is kept: the bar and its button tell by their own
 * hidden flags what is showing.
 */
#include "platform/noticebar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace platform {

NoticeBar::NoticeBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 2, 2);
    row->setSpacing(6);
    icon_ = new QLabel(this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    icon_->setAlignment(Qt::AlignTop);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("NoticeText"));
    text_->setWordWrap(true);
    // Plain text shows characters such as < and & as written, instead of reading them as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setFocusPolicy(Qt::NoFocus);
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("NoticeClose"));
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close_->setIconSize(QSize(12, 12));
    close_->setAutoRaise(true);
    close_->setFocusPolicy(Qt::NoFocus);
    close_->setAccessibleName(QCoreApplication::translate("NoticeBar", "Close the notice"));
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    row->addWidget(close_, 0, Qt::AlignTop);
    // Hiding comes first, so a slot on closed() already gets an empty text().
    connect(close_, &QToolButton::clicked, this, [this] {
        hide();
        Q_EMIT closed();
    });
    applyColours();
    hide();
}

void NoticeBar::setNotice(const QString& text, bool closable) {
    text_->setText(text);
    setAccessibleName(text);
    close_->setVisible(closable);
    setVisible(!text.isEmpty());
}

QString NoticeBar::text() const {
    // isHidden() looks at the bar's own flag and not at its parents, so a notice set in a pane
    // that is not yet on screen still counts.
    return isHidden() ? QString() : text_->text();
}

bool NoticeBar::isClosable() const {
    return !close_->isHidden();
}

void NoticeBar::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyColours();
}

void NoticeBar::applyColours() {
    // Each theme gives its tooltips colours that stand out from its windows
    // and stay readable; a notice wants just that.
    QPalette p = palette();
    const QColor base = p.color(QPalette::ToolTipBase), text = p.color(QPalette::ToolTipText);
    // setPalette() brings another PaletteChange to changeEvent(), and so another call here; this
    // test ends the round once the colours match.
    if (p.color(QPalette::Window) == base && p.color(QPalette::WindowText) == text) return;
    p.setColor(QPalette::Window, base);
    p.setColor(QPalette::WindowText, text);
    setPalette(p);
}

}  // namespace platform
