/*
 * Renders each icon into an image and judges the pixels, because an icon that is not null may
 * still draw nothing. The helpers turn an icon into an image, count the pixels it covers and
 * measure how light those are. The active theme is shared by the whole process, so cleanup()
 * returns to "Windows" after every test row, and the theme test counts on starting there.
 */
#include <QtTest>

#include "platform/imagelist.h"
#include "platform/thememanager.h"
#include "tests/support/testsupport.h"

using platform::ImageSet;

namespace {

// Pixels with alpha of 64 or less count as empty, so a faint antialiased fringe adds nothing.
int opaquePixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 64;
    return n;
}

// Mean lightness of the pixels the picture covers.
double inkLightness(const QImage& img) {
    // A stricter limit than in opaquePixels(): half-transparent edge pixels would blur the mean.
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 200) {
                // A QColor made from a QRgb drops the alpha, so this is the lightness of the ink
                // itself.
                sum += QColor(img.pixel(x, y)).lightnessF();
                ++n;
            }
    // -1 lies outside the 0 to 1 of lightnessF() and marks a picture without ink.
    return n ? sum / n : -1;
}

QImage render(const QIcon& icon, int size = 16) {
    return icon.pixmap(size, size).toImage();
}

}  // namespace

class TestImageList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::initApp(); }
    void cleanup() { platform::ThemeManager::instance().setStyle(QStringLiteral("Windows")); }

    void everyPictureRenders_data() {
        QTest::addColumn<QIcon>("icon");
        const std::pair<ImageSet, const char*> sets[] = {
            {ImageSet::Main, "main"},         {ImageSet::Characters, "characters"},
            {ImageSet::Items, "items"},       {ImageSet::Locations, "locations"},
            {ImageSet::Chapters, "chapters"}, {ImageSet::Scenes, "scenes"}};
        for (const auto& [set, name] : sets)
            for (int i = 0; i < platform::imageListCount(set); ++i)
                QTest::addRow("%s %d", name, i) << platform::imageListIcon(set, i);
        for (const char* n : {"ok", "cancel", "reset", "apply", "folder", "lock", "save", "discard",
                              "web", "facebook", "linkedin"})
            QTest::addRow("named %s", n) << platform::namedIcon(QLatin1String(n));
        QTest::newRow("application") << platform::applicationIcon();
    }
    void everyPictureRenders() {
        QFETCH(QIcon, icon);
        QVERIFY(!icon.isNull());
        for (int size : {16, 32}) {
            const QImage img = render(icon, size);
            // pixmap() may give less than was asked for, so a picture that exists only in a small
            // size is caught here.
            QCOMPARE(img.size(), QSize(size, size));
            // Something of substance, yet not a filled square.
            const int covered = opaquePixels(img);
            // For size 16 the count must lie in 25..255, for size 32 in 102..1023.
            QVERIFY2(covered >= size * size / 10 && covered < size * size,
                     qPrintable(QString::number(covered)));
        }
        QVERIFY(!render(icon).isNull());
        QVERIFY(!icon.pixmap(16, 16, QIcon::Disabled).isNull());
    }

    void setSizes() {
        // The valid numbers of this set are therefore 0 to 55.
        QCOMPARE(platform::imageListCount(ImageSet::Main), 56);
        QCOMPARE(platform::imageListCount(ImageSet::Characters), 6);
        for (ImageSet s :
             {ImageSet::Items, ImageSet::Locations, ImageSet::Chapters, ImageSet::Scenes})
            QCOMPARE(platform::imageListCount(s), 2);
    }

    void missingPicturesAreEmpty() {
        // One past the end, below the start and an unknown name give a null icon.
        QVERIFY(platform::imageListIcon(ImageSet::Main, 56).isNull());
        QVERIFY(platform::imageListIcon(ImageSet::Main, -1).isNull());
        QVERIFY(platform::imageListIcon(ImageSet::Chapters, 2).isNull());
        QVERIFY(platform::namedIcon(QStringLiteral("nothing")).isNull());
    }

    // Each number of a set is its own picture, not a copy of another.
    void picturesOfASetDiffer() {
        // Locations is left out because the swap check below covers it: its pictures equal those
        // of Items, which differ from each other.
        for (ImageSet set : {ImageSet::Main, ImageSet::Characters, ImageSet::Items,
                             ImageSet::Chapters, ImageSet::Scenes}) {
            QList<QImage> seen;
            for (int i = 0; i < platform::imageListCount(set); ++i) {
                const QImage img = render(platform::imageListIcon(set, i));
                // Compares with all earlier pictures, so each pair of a set is looked at once.
                for (int j = 0; j < seen.size(); ++j)
                    QVERIFY2(
                        seen[j] != img,
                        qPrintable(
                            QStringLiteral("set %1: %2 equals %3").arg(int(set)).arg(i).arg(j)));
                seen << img;
            }
        }
        // Items and locations are the same two pictures in swapped order.
        QCOMPARE(render(platform::imageListIcon(ImageSet::Items, 0)),
                 render(platform::imageListIcon(ImageSet::Locations, 1)));
        QCOMPARE(render(platform::imageListIcon(ImageSet::Items, 1)),
                 render(platform::imageListIcon(ImageSet::Locations, 0)));
    }

    // Letter glyphs take the theme's text colour so they stay visible on dark
    // themes; coloured pictures keep their colours.
    void glyphsFollowTheTheme() {
        const QIcon bold = platform::imageListIcon(ImageSet::Main, 31);
        const QIcon floppy = platform::imageListIcon(ImageSet::Main, 3);
        // Rendered before the switch; the same QIcon objects are rendered again after it, so an
        // icon already handed out must follow the theme.
        const QImage boldLight = render(bold), floppyLight = render(floppy);
        QVERIFY2(inkLightness(boldLight) < 0.3,
                 qPrintable(QString::number(inkLightness(boldLight))));
        platform::ThemeManager::instance().setStyle(QStringLiteral("Carbon"));
        const QImage boldDark = render(bold);
        QVERIFY2(inkLightness(boldDark) > 0.7, qPrintable(QString::number(inkLightness(boldDark))));
        QCOMPARE(render(floppy), floppyLight);
        // Only the colour may change, so the letter covers as many pixels as before.
        QCOMPARE(opaquePixels(boldDark), opaquePixels(boldLight));
    }
};

QTEST_MAIN(TestImageList)
#include "test_imagelist.moc"
