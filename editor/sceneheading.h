#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace platform {
class TextEdit;
}

namespace editor {

// The lines shown above a scene's text; an empty one is left out.
struct HeadingText {
    QString chapterTitle;
    QString chapterDescription;
    QString sceneTitle;
    QString sceneDescription;

    bool isEmpty() const {
        return chapterTitle.isEmpty() && chapterDescription.isEmpty() && sceneTitle.isEmpty() &&
               sceneDescription.isEmpty();
    }
    bool operator==(const HeadingText&) const = default;
};

// A heading over the top of the scene editor, in room the editor leaves
// above its text: it is drawn, never part of the document, so nothing of it
// reaches the scene's file, the word count or the undo history.
class SceneHeading : public QLabel {
    Q_OBJECT
public:
    explicit SceneHeading(platform::TextEdit* editor);

    // Hidden, and the editor's room given back, when `text` is empty.
    void setHeading(const HeadingText& text, const QFont& chapterFont, const QFont& sceneFont);
    const HeadingText& heading() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    platform::TextEdit* editor_;
    HeadingText text_;
    QFont chapterFont_;
    QFont sceneFont_;
};

}  // namespace editor
