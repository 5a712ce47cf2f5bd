#pragma once

#include <QString>
#include <QWidget>

class QListWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

// The user guide: the Markdown pages installed with the program (guide/ in
// its data folder), shown with their pictures. The contents list is read
// from the guide's index page, so a page is named in one place. Links to
// other pages stay in the window; web and mail links go to the desktop.
class THelpForm : public QWidget {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    // guide/ in the program's data folder (share/quillary beside bin/).
    static QString installedGuide();
    // The folder the pages are read from; pages outside it are not shown.
    void setGuideFolder(const QString& folder);
    QString guideFolder() const { return folder_; }

    // Shows a page of the guide ("writing.md", "writing.md#spelling"), or a
    // note naming the folder when the guide is not there.
    void showPage(const QString& page);
    QString currentPage() const;

    QListWidget* Contents = nullptr;
    QTextBrowser* Browser = nullptr;
    QToolButton* BackButton = nullptr;
    QToolButton* ForwardButton = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillContents();
    void fitPictures();
    void follow(const QUrl& url);
    void selectInContents();

    QString folder_;
};
