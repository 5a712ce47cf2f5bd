#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The numbered image sets of the main window, drawn as an SVG icon theme.
enum class ImageSet { Main, Characters, Items, Locations, Chapters, Scenes };

// Image `index` of a set; an empty icon when the set has no such image.
QIcon imageListIcon(ImageSet set, int index);
// Number of images in a set.
int imageListCount(ImageSet set);
// Pictures of the dialogs' own buttons and of the details panels:
// "ok", "cancel", "reset", "apply", "folder", "lock", "save", "discard", "web",
// "facebook", "linkedin".
QIcon namedIcon(const QString& name);
// The program's own picture (window and taskbar icon).
QIcon applicationIcon();

}  // namespace platform
