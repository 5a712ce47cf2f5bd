#include "platform/imagelist.h"

#include <QFile>

namespace platform {
namespace {

const char* setFolder(ImageSet set) {
    switch (set) {
        case ImageSet::Main: return "main";
        case ImageSet::Characters: return "characters";
        case ImageSet::Items: return "items";
        case ImageSet::Locations: return "locations";
        case ImageSet::Chapters: return "chapters";
        case ImageSet::Scenes: return "scenes";
    }
    return "main";
}

}  // namespace

QIcon imageListIcon(ImageSet set, int index) {
    const QString path = QStringLiteral(":/icons/%1/%2.svg").arg(QLatin1String(setFolder(set))).arg(index);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

int imageListCount(ImageSet set) {
    switch (set) {
        case ImageSet::Main: return 56;
        case ImageSet::Characters: return 6;
        default: return 2;
    }
}

QIcon namedIcon(const QString& name) {
    const QString path = QStringLiteral(":/icons/named/%1.svg").arg(name);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace platform
