#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "project/index.h"

// A project's story as a book: the title page, then the chapters with their
// headings and the scenes' paragraphs, in a form every export format is
// written from.
namespace exporter {

struct FontChoice {
    QString family;
    int points = 12;
};

// The Output and Fonts pages of the settings, filled by the caller.
struct ExportOptions {
    // "1. " before chapter titles, and the chapter's description under it.
    bool chapterNumbers = false;
    // A numbered heading with the description for each scene; without it
    // scenes have no heading of their own.
    bool sceneNumbers = false;
    // Chapters with the UnusedChapter status, or whose scenes hold no text.
    bool unusedChapters = false;
    // Scenes with the UnusedScene status, or without text.
    bool unusedScenes = false;
    FontChoice heading1{QStringLiteral("Tahoma"), 16};  // chapter titles
    FontChoice heading2{QStringLiteral("Tahoma"), 12};  // scene titles
    FontChoice normal{QStringLiteral("Tahoma"), 8};     // body text
    bool titlePage = true;
    // The paged formats' paper and margins, millimetres.
    double pageWidth = 210;
    double pageHeight = 297;
    double margin = 20;
    // Page numbers at the foot of every page but the title page.
    bool pageNumbers = true;
    // "Surname / Title / page" at the head of every page but the title page,
    // in place of the number at the foot.
    bool runningHeader = false;
    double lineSpacing = 1.0;       // 2 is double-spaced
    bool indentParagraphs = false;  // first-line indents instead of space between
    bool justify = false;           // body paragraphs drawn at the left, justified
    bool chapterOnNewPage = true;
    QString sceneSeparator = QStringLiteral("* * *");
    // The title page's corner: contact lines at the left, the word count
    // (rounded as manuscripts are) at the right.
    QStringList contactLines;
    bool wordCount = false;
    // The story bible (characters, locations, items) instead of the story.
    bool bible = false;
};

// The named sets of options: "manuscript" (the standard manuscript format
// agents and editors ask for), "reading-copy" (a book for beta readers),
// "ebook" (the reader's own fonts and sizes). Each starts from `base` and
// changes what makes it that preset; nothing for an unknown name.
QStringList presetNames();
QString presetCaption(const QString& name);  // "Standard manuscript"
std::optional<ExportOptions> applyPreset(const QString& name, ExportOptions base);

// The paper sizes the paged formats offer: "A4", "Letter", "A5", "6x9"
// (inches). setPageSize() is false for another name (any case is taken);
// pageSizeName() is empty for paper of another size.
QStringList pageSizeNames();
bool setPageSize(ExportOptions& options, const QString& name);
QString pageSizeName(const ExportOptions& options);

// A word count as a manuscript gives it: to the nearest 100 below 10,000
// words, else to the nearest 1,000; never 0 for a text that has words.
int roundedWordCount(int words);

struct Span {
    QString text;  // U+2028 for a line break within the paragraph
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    enum Script : quint8 { Baseline, Super, Sub };
    Script script = Baseline;
    QColor highlight{};  // the background; invalid for none

    bool sameLook(const Span& o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline &&
               strike == o.strike && script == o.script && highlight == o.highlight;
    }
};

struct Paragraph {
    enum Kind {
        Title,
        Author,
        ChapterHeading,
        SceneHeading,
        Description,
        Body,
        SceneBreak,
        TitleCorner  // the title page's contact lines and word count
    };
    Kind kind = Body;
    enum Align { Left, Center, Right, Justify };
    // As drawn: Left and Right are sides of the page, whatever the direction.
    Align align = Left;
    bool rightToLeft = false;
    // Where the editor draws the lines, never left of the margin.
    double indent = 0;       // first line, points
    double offset = 0;       // following lines start at indent + offset
    bool bullet = false;     // in a list
    bool numbered = false;   // with bullet: a list numbered 1., 2., ...
    int number = 0;          // with numbered: the item's number in its list, from 1
    bool pageBreak = false;  // the author's page break before it
    std::vector<Span> spans;

    QString text() const;
};

struct BookChapter {
    QString title;                      // as its heading shows it
    std::vector<Paragraph> paragraphs;  // the heading first
};

struct Book {
    QString title;
    QString author;
    QString language;                  // BCP 47 ("en-US"), from the spelling language
    QString identifier;                // the e-book's, "urn:uuid:…"
    QByteArray coverImage;             // the e-book's cover, PNG or JPEG; empty for none
    std::vector<Paragraph> titlePage;  // empty without one
    std::vector<BookChapter> chapters;
    QStringList problems;  // what could not be read, one line each
    int paragraphCount() const;
};

// Called now and then with the share done (0..100); false cancels.
using Progress = std::function<bool(int percent)>;

// A scene's file content; nothing when it has none (the problem, if any, is
// the caller's to report).
using TextSource = std::function<std::optional<QByteArray>(int sceneId)>;

// Builds the book; nothing when the progress callback cancelled. Progress
// runs from `from` to `to` over the scenes.
std::optional<Book> buildBook(const project::IndexContent& content, const TextSource& texts,
                              const ExportOptions& options, const Progress& progress = {},
                              int from = 0, int to = 100);

// The project's story bible as a book in the same form: a chapter for each
// of the characters, locations and items that it has, a heading for each
// record and a line for each field that holds something. No chapter when
// the bible is empty.
Book buildBible(const project::IndexContent& content, const ExportOptions& options);

}  // namespace exporter
