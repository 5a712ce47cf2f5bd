/*
 * Shows the chapter and scene lines as a child label over the editor, and sets the editor's top
 * margin to the label's height. setHeading stores the text and fonts, builds the rich text and
 * calls place, which measures the wrapped height and reserves the room. A resize of the editor,
 * seen through the event filter, runs place again, because the width decides how the lines wrap.
 */
#include "editor/sceneheading.h"

#include <QEvent>
#include <QPainter>

#include "platform/textedit.h"

namespace editor {

namespace {

// The title in `font`, centred, its description in italics below; `gap`
// pixels above the block.
QString block(const QFont& font, const QString& title, const QString& description, int gap) {
    // Stays empty when both texts are, which setHeading relies on to drop the gap above the
    // scene's lines.
    QString html;
    const QString style = QStringLiteral("font-family:'%1'; font-size:%2pt;")
                              .arg(font.family().toHtmlEscaped())
                              .arg(font.pointSizeF());
    if (!title.isEmpty())
        html +=
            QStringLiteral("<p align=center style=\"%1 margin:0; margin-top:%2px\"><b>%3</b></p>")
                .arg(style)
                .arg(gap)
                .arg(title.toHtmlEscaped());
    // The gap moves to the description only when no title stands above it.
    if (!description.isEmpty())
        html += QStringLiteral("<p align=center style=\"margin:0; margin-top:%1px\"><i>%2</i></p>")
                    .arg(title.isEmpty() ? gap : 0)
                    .arg(description.toHtmlEscaped());
    return html;
}

}  // namespace

SceneHeading::SceneHeading(platform::TextEdit* editor) : QLabel(editor), editor_(editor) {
    setObjectName(QStringLiteral("SceneHeading"));
    setAccessibleName(tr("Scene heading"));
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setContentsMargins(8, 6, 8, 8);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    hide();
    editor->installEventFilter(this);
}

void SceneHeading::setHeading(const HeadingText& text, const QFont& chapterFont,
                              const QFont& sceneFont) {
    if (text == text_ && chapterFont == chapterFont_ && sceneFont == sceneFont_) return;
    text_ = text;
    chapterFont_ = chapterFont;
    sceneFont_ = sceneFont;
    if (text.isEmpty()) {
        hide();
        editor_->setTopMargin(0);
        return;
    }
    const QString chapter = block(chapterFont, text.chapterTitle, text.chapterDescription, 0);
    // A little space between the chapter's lines and the scene's.
    setText(chapter +
            block(sceneFont, text.sceneTitle, text.sceneDescription, chapter.isEmpty() ? 0 : 6));
    // The filter skips resizes while the label is hidden, so the geometry is worked out afresh on
    // each showing.
    show();
    place();
}

bool SceneHeading::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::Resize && isVisible()) place();
    return QLabel::eventFilter(watched, event);
}

void SceneHeading::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // A rule between the heading and the text it heads.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // The rule runs inside the 8-pixel bottom margin, clear of the text; at width 600 it goes from
    // 100 to 500.
    const int y = height() - 3;
    painter.drawLine(width() / 6, y, width() - width() / 6, y);
}

void SceneHeading::place() {
    // Across the editor's inside, above the viewport; the editor makes room.
    const int frame = editor_->frameWidth();
    const int width = editor_->width() - 2 * frame;
    const int height = heightForWidth(width);
    setGeometry(frame, frame, width, height);
    editor_->setTopMargin(height);
    raise();
}

}  // namespace editor
