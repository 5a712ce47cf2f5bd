/*
 * Keeps the page in the browser, the selected row of the contents list and the Back and Forward
 * buttons in step. A chosen row and a followed link to another local page both end in showPage(),
 * which checks the path against folder_, loads the page and scales its pictures. Back and Forward
 * use the browser's own history instead, and its historyChanged signal moves the selected row.
 * Page names are relative to folder_, so setGuideFolder() has to run before a page is asked for;
 * the constructor does so as its last step.
 */
#include "dialogs/helpform.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/datafolder.h"

namespace {

// Also the page showPage() falls back to when a name has no file part.
const QString kIndexPage = QStringLiteral("index.md");

// "[Writing](writing.md)" lines of the index page, in their order.
QList<std::pair<QString, QString>> contentsOf(const QString& indexFile) {
    QList<std::pair<QString, QString>> pages;
    QFile file(indexFile);
    // The index is a page of links: a few kilobytes at most.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 256 * 1024) return pages;
    // The link must open its line, after an optional bullet or number, and name a bare .md file:
    // "1. [Writing](writing.md)" gives "Writing" and "writing.md", while a target with a folder or
    // a #fragment is passed over.
    static const QRegularExpression link(
        QStringLiteral(R"(^\s*[-*\d.]*\s*\[([^\]]+)\]\(([\w-]+\.md)\))"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = link.match(line);
        if (m.hasMatch()) pages.append({m.captured(1), m.captured(2)});
    }
    return pages;
}

}  // namespace

THelpForm::THelpForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(tr("Quillary Help"));
    resize(960, 680);

    BackButton = new QToolButton(this);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    BackButton->setText(tr("Back"));
    BackButton->setToolTip(tr("Back (Alt+Left)"));
    BackButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BackButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BackButton->setShortcut(QKeySequence(QStringLiteral("Alt+Left")));
    ForwardButton = new QToolButton(this);
    ForwardButton->setObjectName(QStringLiteral("ForwardButton"));
    ForwardButton->setText(tr("Forward"));
    ForwardButton->setToolTip(tr("Forward (Alt+Right)"));
    ForwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ForwardButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ForwardButton->setShortcut(QKeySequence(QStringLiteral("Alt+Right")));

    Contents = new QListWidget(this);
    Contents->setObjectName(QStringLiteral("Contents"));
    Contents->setAccessibleName(tr("Contents"));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("Browser"));
    Browser->setAccessibleName(tr("Help page"));
    // With its own link handling off, the browser only reports clicks through anchorClicked, and
    // follow() decides where they go.
    Browser->setOpenLinks(false);
    Browser->document()->setDocumentMargin(16);
    // Resize events go to the viewport, not to this window, so eventFilter() has to watch it to
    // refit the pictures.
    Browser->viewport()->installEventFilter(this);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(Contents);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 760});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BackButton);
    buttons->addWidget(ForwardButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    BackButton->setEnabled(false);
    ForwardButton->setEnabled(false);
    connect(BackButton, &QToolButton::clicked, Browser, &QTextBrowser::backward);
    connect(ForwardButton, &QToolButton::clicked, Browser, &QTextBrowser::forward);
    connect(Browser, &QTextBrowser::backwardAvailable, BackButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::forwardAvailable, ForwardButton, &QToolButton::setEnabled);
    connect(Browser, &QTextBrowser::anchorClicked, this, &THelpForm::follow);
    connect(Browser, &QTextBrowser::historyChanged, this, &THelpForm::selectInContents);
    connect(Contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showPage(item->data(Qt::UserRole).toString()); });
    // Moving through the list with the arrow keys shows pages too. The comparison keeps a row that
    // already matches the browser from loading its page a second time.
    connect(Contents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && item->data(Qt::UserRole).toString() != currentPage())
            showPage(item->data(Qt::UserRole).toString());
    });

    setGuideFolder(installedGuide());
}

QString THelpForm::installedGuide() {
    return programDataPath(QStringLiteral("guide"));
}

void THelpForm::setGuideFolder(const QString& folder) {
    // Absolute and free of "..", because showPage() compares cleaned page paths with it as a
    // prefix.
    folder_ = QDir(folder).absolutePath();
    Browser->setSearchPaths({folder_});
    // Back must not lead to pages of the folder used before.
    Browser->clearHistory();
    fillContents();
}

void THelpForm::fillContents() {
    // Current-row changes while the rows are replaced must not reach the handler that loads pages.
    const QSignalBlocker quiet(Contents);
    Contents->clear();
    // This row is there even when the index cannot be read and gives no links.
    auto* start = new QListWidgetItem(tr("Contents"), Contents);
    start->setData(Qt::UserRole, kIndexPage);
    for (const auto& [title, page] : contentsOf(QDir(folder_).filePath(kIndexPage))) {
        auto* item = new QListWidgetItem(title, Contents);
        item->setData(Qt::UserRole, page);
    }
}

// The source's fragment is dropped by toLocalFile(), so "writing.md#spelling" comes back as
// "writing.md", the form the list rows hold. Empty before the first page is loaded.
QString THelpForm::currentPage() const {
    const QUrl source = Browser->source();
    if (source.isEmpty()) return {};
    return QDir(folder_).relativeFilePath(source.toLocalFile());
}

void THelpForm::showPage(const QString& page) {
    // "writing.md#spelling" splits into "writing.md" and "spelling"; "#spelling" alone leaves the
    // file empty and means the index page.
    const QString file = page.section(u'#', 0, 0);
    const QString anchor = page.section(u'#', 1);
    // Cleaned before the test below, so that "../notes.md" is compared as the path it really leads
    // to. The slash added there keeps a sibling folder such as "guide-old" from matching "guide".
    const QString path =
        QDir::cleanPath(QDir(folder_).filePath(file.isEmpty() ? kIndexPage : file));
    // Only the guide's own pages: a link never takes the window elsewhere.
    if (!path.startsWith(folder_ + u'/') || !QFileInfo(path).isFile()) {
        Browser->setPlainText(tr("The user guide is not installed: %1 was not found.").arg(path));
        return;
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    Browser->setSource(url, QTextDocument::MarkdownResource);
    selectInContents();
    fitPictures();
}

void THelpForm::fitPictures() {
    // Screenshots are wider than the page often is: drawn at most as wide as
    // the page, keeping their proportions.
    const int room =
        Browser->viewport()->width() - 2 * int(Browser->document()->documentMargin()) - 8;
    // A viewport narrower than its margins would give zero or negative widths.
    if (room <= 0) return;
    QTextCursor cursor(Browser->document());
    for (QTextBlock block = Browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (!image.isValid()) continue;
            const QImage picture = Browser->document()
                                       ->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                       .value<QImage>();
            if (picture.isNull()) continue;
            // Measured from the picture itself, not its present drawn size, so it grows back when
            // the window widens. With a viewport of 700 and margins of 16, room is 660: a 1320 x
            // 800 picture is drawn 660 x 400, a 300 wide one stays 300.
            const int width = std::min(picture.width(), room);
            // Pictures already at the right width are left alone, which spares the document a new
            // layout on each resize step.
            if (int(image.width()) == width) continue;
            image.setWidth(width);
            image.setHeight(picture.height() * double(width) / picture.width());
            // The selection covers just this fragment, so the new format does not touch the text
            // around it.
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
}

bool THelpForm::eventFilter(QObject* watched, QEvent* event) {
    // The event is still passed on, so the browser does its own resizing as well.
    if (watched == Browser->viewport() && event->type() == QEvent::Resize) fitPictures();
    return QWidget::eventFilter(watched, event);
}

void THelpForm::follow(const QUrl& url) {
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https") ||
        url.scheme() == QLatin1String("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        Browser->scrollToAnchor(url.fragment());
        return;
    }
    // Relative links count from the page being shown, not from folder_. Other schemes that are not
    // local files are ignored.
    const QUrl resolved = Browser->source().resolved(url);
    if (!resolved.isLocalFile()) return;
    QString page = QDir(folder_).relativeFilePath(resolved.toLocalFile());
    // toLocalFile() dropped the fragment; showPage() expects it after the name.
    if (resolved.hasFragment()) page += u'#' + resolved.fragment();
    showPage(page);
}

void THelpForm::selectInContents() {
    const QString page = currentPage();
    // The row follows the browser here; without the blocker, setting it would call back into page
    // loading.
    const QSignalBlocker quiet(Contents);
    for (int i = 0; i < Contents->count(); ++i) {
        if (Contents->item(i)->data(Qt::UserRole).toString() == page) {
            Contents->setCurrentRow(i);
            return;
        }
    }
    // A page reached by a link but not listed in the index leaves no row highlighted.
    Contents->clearSelection();
}
