#pragma once

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace pdftest {

// How many pixels of the upper three quarters of a PDF's page `page` (from
// 1, drawn at 30 dpi by pdftoppm) are dark; -1 when it cannot be drawn. The
// lower quarter holds the page number.
inline int darkPixelsAbove(const QString& pdf, int page) {
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("page"));
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-f"),
                  QString::number(page), QStringLiteral("-l"), QString::number(page),
                  QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, image});
    if (!raster.waitForFinished(60000) || raster.exitCode() != 0) return -1;
    const QImage drawn(image + QStringLiteral(".png"));
    if (drawn.isNull()) return -1;
    int dark = 0;
    for (int y = 0; y < drawn.height() * 3 / 4; ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < 96) ++dark;
    return dark;
}

}  // namespace pdftest
