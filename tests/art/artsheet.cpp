// Renders contact sheets of the icon sets and of the themes, and single
// icons to PNG (for the application's .ico). Not part of the program.
//
//   quillary_artsheet icons <out.png>
//   quillary_artsheet themes <out.png>
//   quillary_artsheet render <file.svg> <size> <out.png>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>

#include "platform/imagelist.h"
#include "platform/thememanager.h"

using platform::ImageSet;

namespace {

struct SetInfo {
    ImageSet set;
    const char* name;
};
const SetInfo sets[] = {{ImageSet::Main, "main"},           {ImageSet::Characters, "characters"},
                        {ImageSet::Items, "items"},         {ImageSet::Locations, "locations"},
                        {ImageSet::Chapters, "chapters"},   {ImageSet::Scenes, "scenes"}};
const char* const named[] = {"ok", "cancel", "reset", "apply", "folder", "lock",
                             "save", "discard", "web", "facebook", "linkedin"};

// One row of labelled cells per set, each cell the picture at 16 and 32 on
// a light and on a dark background.
int iconSheet(const QString& out) {
    struct Cell {
        QString label;
        QIcon icon;
    };
    QList<QPair<QString, QList<Cell>>> rows;
    for (const SetInfo& s : sets) {
        QList<Cell> cells;
        for (int i = 0; i < platform::imageListCount(s.set); ++i)
            cells.append({QString::number(i), platform::imageListIcon(s.set, i)});
        rows.append({QLatin1String(s.name), cells});
    }
    QList<Cell> extra;
    for (const char* n : named) extra.append({QLatin1String(n), platform::namedIcon(QLatin1String(n))});
    extra.append({QStringLiteral("app"), platform::applicationIcon()});
    rows.append({QStringLiteral("named"), extra});

    const int cellW = 60, stripH = 40, cellH = 2 * stripH + 14, perRow = 14, left = 80;
    int lines = 0;
    for (const auto& r : rows) lines += int((r.second.size() + perRow - 1) / perRow);
    QImage img(left + perRow * cellW, lines * cellH + 8, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QFont font;
    font.setPixelSize(10);
    // Each cell: the picture at 16 and 32 on a light strip in the light
    // system theme, then on a dark strip in a dark theme (whose ink differs).
    auto strip = [&](int offset, QColor background, bool labels) {
        QPainter p(&img);
        p.setFont(font);
        int y = 4;
        for (const auto& [name, cells] : rows) {
            if (labels) p.drawText(QRect(4, y, left - 8, 20), Qt::AlignLeft | Qt::AlignVCenter, name);
            for (int i = 0; i < cells.size(); ++i) {
                const int x = left + (i % perRow) * cellW;
                const int yy = y + (i / perRow) * cellH;
                p.fillRect(QRect(x, yy + offset, cellW - 4, stripH), background);
                cells[i].icon.paint(&p, QRect(x + 3, yy + offset + 12, 16, 16));
                cells[i].icon.paint(&p, QRect(x + 22, yy + offset + 4, 32, 32));
                if (labels) p.drawText(QRect(x, yy + 2 * stripH, cellW - 4, 12), Qt::AlignCenter, cells[i].label);
            }
            y += int((cells.size() + perRow - 1) / perRow) * cellH;
        }
    };
    platform::ThemeManager::instance().setStyle(QStringLiteral("Windows"));
    strip(0, QColor(0xf0, 0xf0, 0xf0), true);
    platform::ThemeManager::instance().setStyle(QStringLiteral("Carbon"));
    strip(stripH, QColor(0x2d, 0x2d, 0x2d), false);
    return img.save(out) ? 0 : 1;
}

QWidget* gallery() {
    auto* w = new QWidget;
    w->resize(300, 230);
    auto* grid = new QGridLayout(w);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    auto* bar = new QMenuBar(w);
    bar->addMenu(QStringLiteral("&Projects"));
    bar->addMenu(QStringLiteral("&Edit"));
    bar->addMenu(QStringLiteral("&Chapters"));
    grid->addWidget(bar, 0, 0, 1, 3);
    auto* tools = new QHBoxLayout;
    for (int n : {3, 12, 51, 13, 31, 32, 33, 37, 40}) {
        auto* b = new QToolButton(w);
        b->setIcon(platform::imageListIcon(ImageSet::Main, n));
        b->setAutoRaise(true);
        b->setFixedSize(23, 22);
        tools->addWidget(b);
    }
    auto* toggle = new QToolButton(w);
    toggle->setIcon(platform::imageListIcon(ImageSet::Main, 11));
    toggle->setCheckable(true);
    toggle->setChecked(true);
    toggle->setFixedSize(23, 22);
    tools->addWidget(toggle);
    tools->addStretch();
    grid->addLayout(tools, 1, 0, 1, 3);
    auto* list = new QTreeWidget(w);
    list->setHeaderLabels({QStringLiteral("Chapter"), QStringLiteral("Words"), QStringLiteral("ID")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 1; i <= 4; ++i) {
        auto* row = new QTreeWidgetItem(list, {QStringLiteral("Chapter %1").arg(i), QString::number(i * 120),
                                               QString::number(40 + i)});
        row->setIcon(0, platform::imageListIcon(ImageSet::Chapters, 0));
        row->setSelected(i == 2);
    }
    list->header()->resizeSection(0, 80);
    grid->addWidget(list, 2, 0, 2, 2);
    auto* tabs = new QTabWidget(w);
    tabs->addTab(new QWidget, QStringLiteral("Characters"));
    tabs->addTab(new QWidget, QStringLiteral("Items"));
    grid->addWidget(tabs, 2, 2);
    auto* chars = new QTreeWidget(tabs->widget(0));
    chars->setHeaderHidden(true);
    chars->setGeometry(2, 2, 90, 40);
    for (int g = 0; g < 6; g += 2)
        (new QTreeWidgetItem(chars, {QStringLiteral("Name")}))->setIcon(0, platform::imageListIcon(ImageSet::Characters, g));
    auto* fields = new QVBoxLayout;
    auto* edit = new QLineEdit(QStringLiteral("Short Name"), w);
    auto* off = new QLineEdit(QStringLiteral("disabled"), w);
    off->setEnabled(false);
    auto* spin = new QSpinBox(w);
    spin->setValue(42);
    auto* check = new QCheckBox(QStringLiteral("Show in color"), w);
    check->setChecked(true);
    fields->addWidget(edit);
    fields->addWidget(off);
    fields->addWidget(spin);
    fields->addWidget(check);
    grid->addLayout(fields, 3, 2);
    auto* text = new QTextEdit(w);
    text->setHtml(QStringLiteral("It was a <b>dark</b> and <i>stormy</i> night; the rain fell in torrents."));
    text->setMaximumHeight(44);
    grid->addWidget(text, 4, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(platform::namedIcon(QStringLiteral("ok")), QStringLiteral("&Ok"), w);
    auto* cancel = new QPushButton(platform::namedIcon(QStringLiteral("cancel")), QStringLiteral("&Cancel"), w);
    cancel->setEnabled(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 4, 2);
    return w;
}

int themeSheet(const QString& out) {
    const QStringList names = platform::ThemeManager::instance().names();
    QWidget* w = gallery();
    w->show();
    const int perRow = 5;
    const QSize cell = w->size() + QSize(0, 18);
    QImage sheet(perRow * (cell.width() + 6), int((names.size() + perRow - 1) / perRow) * (cell.height() + 6),
                 QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < names.size(); ++i) {
        platform::ThemeManager::instance().setStyle(names[i]);
        QCoreApplication::processEvents();
        const QPoint at((i % perRow) * (cell.width() + 6), (i / perRow) * (cell.height() + 6));
        p.fillRect(QRect(at, QSize(cell.width(), 18)), QColor(0x30, 0x30, 0x30));
        p.setPen(Qt::white);
        p.drawText(QRect(at + QPoint(4, 0), QSize(cell.width(), 18)), Qt::AlignVCenter, names[i]);
        p.drawPixmap(at + QPoint(0, 18), w->grab());
    }
    p.end();
    delete w;
    return sheet.save(out) ? 0 : 1;
}

int renderOne(const QString& svg, int size, const QString& out) {
    QSvgRenderer r(svg);
    if (!r.isValid()) return 1;
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    r.render(&p);
    p.end();
    return img.save(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("icons")) return iconSheet(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("themes")) return themeSheet(args[2]);
    if (args.size() == 5 && args[1] == QLatin1String("render")) return renderOne(args[2], args[3].toInt(), args[4]);
    std::fputs("usage: quillary_artsheet icons|themes <out.png> | render <svg> <size> <out.png>\n", stderr);
    return 2;
}
