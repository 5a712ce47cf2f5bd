/*
 * Builds the About box as a fixed window of 520 by 155 pixels, and words the answer to a request
 * for new versions. The constructor places every widget with the build's version and no picture.
 * FormCreate then puts in the version read from the program file and loads the picture, throwing
 * at the first step that fails. newVersionText needs no window and keeps the build's version when
 * the program file's cannot be read.
 */
#include "dialogs/aboutform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "dialogs/datafolder.h"
#include "platform/errors.h"
#include "platform/guard.h"
#include "platform/imagelist.h"
#include "platform/panel.h"
#include "platform/versionresource.h"

namespace {

QLabel* linkLabel(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    // Looks like a link but has no target: clicking it does nothing.
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text keeps Qt from reading the caption as markup, so it is shown just as written.
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::Link);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->move(x, y);
    // Must follow setFont: the label is in no layout, so its size is whatever the font in force
    // here asks for.
    label->adjustSize();
    return label;
}

// The picture is the same whichever button is made, so the accessible name is what tells them
// apart for a screen reader. Only y varies, giving one column whose right edge, 287 + 23 = 310,
// stops 6 pixels short of the link labels at 316.
QToolButton* smallButton(QWidget* parent, const QString& name, const QString& accessibleName,
                         int y) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setAutoRaise(true);
    button->setIcon(platform::namedIcon(QStringLiteral("web")));
    button->setIconSize(QSize(16, 16));
    button->setGeometry(287, y, 23, 22);
    return button;
}

// The picture in the working folder, else in the program's data folder (where
// an install puts it, seen from the program file); the working folder's path
// when neither has one, for the message.
QString picturePath() {
    const QString name = QStringLiteral("Project1.ico");
    const QString here = QDir::current().absoluteFilePath(name);
    // Existence alone decides. A file here that cannot be opened or decoded is not passed over for
    // the data folder's; FormCreate reports it.
    if (QFileInfo::exists(here)) return here;
    const QString data = programDataPath(name);
    return QFileInfo::exists(data) ? data : here;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : DialogBase(parent, QStringLiteral("AboutForm"), tr("About")) {
    setFixedSize(520, 155);

    auto* panel = new platform::Panel(this);
    panel->setGeometry(0, 0, 520, 155);

    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The size is fixed because there is no picture yet to measure. One larger than 49 x 45 is
    // cut, with its top left corner kept in view by the alignment below.
    Image1->setGeometry(16, 19, 49, 45);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The build's version stands until FormCreate has read the program file's,
    // and stays when that cannot be read.
    Label1 = new QLabel(QStringLiteral("Quillary v" QUILLARY_VERSION), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->move(80, 19);
    Label1->adjustSize();

    Label2 = makeLabel(panel, tr("© 2026 the Quillary authors."), 79, 46);
    Label3 = makeLabel(panel, tr("All rights reserved."), 79, 65);

    SpeedButton1 = smallButton(panel, QStringLiteral("SpeedButton1"), tr("Web site"), 19);
    SpeedButton3 =
        smallButton(panel, QStringLiteral("SpeedButton3"), QStringLiteral("Facebook"), 39);
    SpeedButton4 =
        smallButton(panel, QStringLiteral("SpeedButton4"), QStringLiteral("LinkedIn"), 59);
    LinkLabel1 = linkLabel(panel, QStringLiteral("LinkLabel1"),
                           QStringLiteral("www.quillary.example"), 316, 24);
    LinkLabel2 =
        linkLabel(panel, QStringLiteral("LinkLabel2"), QStringLiteral("Facebook"), 316, 44);
    LinkLabel4 =
        linkLabel(panel, QStringLiteral("LinkLabel4"), QStringLiteral("LinkedIn"), 316, 64);

    auto* bar = new platform::Panel(panel);
    // The bar starts at 155 - 41 = 114, so it ends flush with the window's bottom edge.
    bar->setGeometry(0, 155 - 41, 520, 41);
    Button1 = makeButton(bar, QStringLiteral("Button1"), tr("&Ok"), QStringLiteral("ok"), 212, 8);
    connect(Button1, &QPushButton::clicked, this,
            platform::guard([this](bool) { Button1Click(); }));
}

QString newVersionText() {
    QString version = QStringLiteral(QUILLARY_VERSION);
    try {
        // The assignment happens only when the call returns, so a throw leaves the build's version
        // in place.
        version = platform::GetAppVersionString();
    } catch (const platform::VersionResourceError&) {
        // The About box then shows the build's version too.
    }
    // A free function has no tr() of its own, so the context is named by hand and must match the
    // one the translations are filed under. The two-argument arg() fills %1 and %2 in one pass, so
    // a percent sign in the version could not be taken for a place to fill.
    return QCoreApplication::translate(
               "TAboutForm",
               "This is Quillary %1.\n\nNew versions are published on the project's releases "
               "page, %2. If you installed Quillary from your distribution's packages, its "
               "package manager brings them. Quillary itself does not look for them on the "
               "network.")
        .arg(version, QLatin1String(kReleasesPage));
}

// Nothing is caught here, so the caller must be ready for each failure. A version that cannot be
// read leaves both label and picture as the constructor made them; a picture that cannot be loaded
// leaves the new version on show.
void TAboutForm::FormCreate() {
    const QString version = platform::GetAppVersionString();
    Label1->setText(QStringLiteral("Quillary v") + version);
    // The label does not grow by itself; without this a version longer than the build's would be
    // cut off.
    Label1->adjustSize();

    const QString path = picturePath();
    QFile file(path);
    // Opened by hand rather than by the reader, so that a file that cannot be opened and one that
    // cannot be decoded get different messages. The file must also stay open and outlive the
    // reader, which draws on it.
    if (!file.open(QIODevice::ReadOnly))
        throw platform::Error(tr("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    QImageReader reader(&file);
    const QImage picture = reader.read();
    if (picture.isNull())
        throw platform::Error(
            tr("Cannot load the picture in file \"%1\". %2").arg(path, reader.errorString()));
    Image1->setPixmap(QPixmap::fromImage(picture));
}

void TAboutForm::Button1Click() {
    // No delete-on-close is set here, so closing only hides the window and what FormCreate loaded
    // is still there when it is shown again.
    close();
}
