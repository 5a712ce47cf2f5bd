/*
 * Turns SVG resources into icons whose text-like parts follow the current palette. Lookups by set
 * and index or by name build a resource path and end in iconFor(), which keeps one icon per path.
 * Each icon that could be read owns an engine holding the SVG source, and the engine rasterises
 * when Qt asks for a size, keeping the results in the application-wide QPixmapCache. The icon
 * table has no lock and pixmaps belong to the GUI thread, so calls belong there too.
 */
#include "platform/imagelist.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace platform {
namespace {

const char* setFolder(ImageSet set) {
    switch (set) {
        case ImageSet::Main:
            return "main";
        case ImageSet::Characters:
            return "characters";
        case ImageSet::Items:
            return "items";
        case ImageSet::Locations:
            return "locations";
        case ImageSet::Chapters:
            return "chapters";
        case ImageSet::Scenes:
            return "scenes";
    }
    // Reached only by a value cast from outside the enumerators.
    return "main";
}

// Draws one of our SVG pictures. Glyph-like parts (letters, text lines) are
// drawn in "currentColor", which is painted in the theme's text colour at the
// time of drawing, so they stay visible when a dark theme is active.
// Pixmaps are cached per size, mode and colour.
class SvgIconEngine : public QIconEngine {
public:
    // inked_ is worked out once here from the source; clone() hands path and source to this
    // constructor, so a copy works it out again.
    SvgIconEngine(QString path, QByteArray svg)
        : path_(std::move(path)), svg_(std::move(svg)), inked_(svg_.contains("currentColor")) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The rect is in logical units but pixmap() works in device pixels. At a ratio of 2, a
        // 16x16 rect asks for a 32x32 pixmap, which is then marked with ratio 2 so that it covers
        // 16x16 again.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) return {};
        const QColor ink = inkColour(mode);
        const QString key = QStringLiteral("quillary-icon:%1:%2x%3:%4:%5:%6")
                                .arg(path_)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state))
                                .arg(inked_ ? ink.name(QColor::HexArgb) : QString());
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        pm = render(size, ink);
        if (mode == QIcon::Disabled) {
            // Only a QApplication has a style to grey the picture with. Under a plain
            // QGuiApplication the cast gives null and the picture keeps just its disabled ink.
            if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
                QStyleOption opt;
                opt.palette = QGuiApplication::palette();
                pm = app->style()->generatedIconPixmap(QIcon::Disabled, pm, &opt);
            }
        }
        QPixmapCache::insert(key, pm);
        return pm;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Unlike in paint(), the size is not multiplied: it is taken as device pixels and only the
        // ratio is set.
        QPixmap pm = pixmap(size, mode, state);
        pm.setDevicePixelRatio(scale);
        return pm;
    }

    QIconEngine* clone() const override { return new SvgIconEngine(path_, svg_); }
    QString key() const override { return QStringLiteral("QuillarySvgIconEngine"); }
    bool isNull() override { return svg_.isEmpty(); }

private:
    static QColor inkColour(QIcon::Mode mode) {
        const QPalette pal = QGuiApplication::palette();
        switch (mode) {
            case QIcon::Selected:
                return pal.color(QPalette::Active, QPalette::HighlightedText);
            case QIcon::Disabled:
                return pal.color(QPalette::Disabled, QPalette::ButtonText);
            default:
                return pal.color(QPalette::Active, QPalette::ButtonText);
        }
    }

    QPixmap render(const QSize& size, const QColor& ink) const {
        QByteArray data = svg_;
        // The replacement works on a copy, since svg_ must keep its placeholder for the next
        // colour.
        if (inked_) data.replace("currentColor", ink.name().toLatin1());
        QSvgRenderer renderer(data);
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        // A source that does not parse gives a transparent pixmap of the requested size, which
        // pixmap() caches like any other.
        if (!renderer.isValid()) return pm;
        QPainter p(&pm);
        // Keep the picture's aspect and centre it in a non-square request.
        QSizeF box = renderer.defaultSize();
        // A square picture in a 48x32 request is scaled to 32x32 and drawn at x = 8, y = 0.
        box.scale(size, Qt::KeepAspectRatio);
        renderer.render(&p, QRectF(QPointF((size.width() - box.width()) / 2,
                                           (size.height() - box.height()) / 2),
                                   box));
        return pm;
    }

    QString path_;
    QByteArray svg_;
    bool inked_;
};

// One icon per picture for the whole run; resources are read once.
QIcon iconFor(const QString& path) {
    static QHash<QString, QIcon> icons;
    const auto it = icons.constFind(path);
    if (it != icons.cend()) return *it;
    QIcon icon;
    QFile file(path);
    // The icon takes ownership of the engine. A file that cannot be opened leaves a null icon,
    // which is stored as well, so it is not tried again.
    if (file.open(QIODevice::ReadOnly)) icon = QIcon(new SvgIconEngine(path, file.readAll()));
    icons.insert(path, icon);
    return icon;
}

}  // namespace

QIcon imageListIcon(ImageSet set, int index) {
    // Checking first keeps a bad index from reaching iconFor(), which would store an entry for its
    // path.
    if (index < 0 || index >= imageListCount(set)) return {};
    return iconFor(
        QStringLiteral(":/icons/%1/%2.svg").arg(QLatin1String(setFolder(set))).arg(index));
}

int imageListCount(ImageSet set) {
    // Pictures are numbered from 0 to the count less one, so a changed count needs matching
    // resource files.
    switch (set) {
        case ImageSet::Main:
            return 56;
        case ImageSet::Characters:
            return 6;
        default:
            return 2;
    }
}

QIcon namedIcon(const QString& name) {
    return iconFor(QStringLiteral(":/icons/named/%1.svg").arg(name));
}

QIcon applicationIcon() {
    return iconFor(QStringLiteral(":/icons/app/quillary.svg"));
}

}  // namespace platform
