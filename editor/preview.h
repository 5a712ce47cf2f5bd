#pragma once

class QTextEdit;

namespace editor {

inline constexpr int PreviewHeightOne = 50;
inline constexpr int PreviewHeightBoth = 80;

// Rebuilds the chapter and scene header preview from the two toggle states:
// hidden (content and height kept) when both are up; otherwise erased and
// refilled with the placeholder heading of each part that is down, the
// chapter's at Header 2 size, the scene's at Header 3.
void updatePreview(QTextEdit* preview, bool chapterDown, bool sceneDown);

}  // namespace editor
