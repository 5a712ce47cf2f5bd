#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <exception>
#include <vector>

// A manuscript as the readers hand it on: paragraphs with the formatting a
// scene can hold, whatever file it came from, and a tally of what could not
// come along as it was.
namespace importer {

struct Run {
    QString text;  // line breaks as U+2028, tabs as they are
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    QString font;        // empty: the scene's default
    double points = 0;   // 0: the scene's default
    int script = 0;      // 1 superscript, 2 subscript
    QColor highlight{};  // the background; invalid for none

    bool sameFormat(const Run& o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline &&
               strike == o.strike && font == o.font && points == o.points && script == o.script &&
               highlight == o.highlight;
    }
};

enum class Align { Default, Left, Centre, Right, Justify };

struct Paragraph {
    std::vector<Run> runs;
    int heading = 0;     // outline level, 1 for the top; 0 for body text
    bool title = false;  // the document's title, set in its Title style
    Align align = Align::Default;
    double indent = 0;  // first line, in points from the left margin
    double offset = 0;  // following lines, relative to the first
    bool pageBreakBefore = false;
    // An item of a list numbered 1., 2., ...: its number, from 1; 0 for none.
    // Item 1 starts a list of its own.
    int number = 0;

    QString text() const;
    // Appends, merging with the last run when the format is the same.
    void add(const Run& run);
    void addText(const QString& text) {
        Run r;
        r.text = text;
        add(r);
    }
};

// What the editor cannot hold, counted where the reader met it.
struct Losses {
    int footnotes = 0;      // kept in brackets where they were referenced
    int images = 0;         // left out
    int tables = 0;         // kept as text, a tab between cells
    int numberedLists = 0;  // numbers kept as text (letters, roman, nested levels)
    int comments = 0;       // left out
    int links = 0;          // text kept, targets left out

    Losses& operator+=(const Losses& o);
    // "3 footnotes kept in brackets, 2 images left out", one item each.
    QStringList describe() const;
};

struct Source {
    QString fileName;
    QString format;  // "DOCX", "ODT", "RTF", "Markdown", "HTML", "text"
    QString title;   // as the file states it, else empty
    QString author;
    int statedWords = -1;  // the word count the file itself records, if any
    std::vector<Paragraph> paragraphs;
    Losses losses;
    QStringList notes;  // what else a reader wants the author to know
    int headings = 0;
    QString titleWords;  // the text of a title paragraph taken for `title`

    // Appends a paragraph; throws ImportError past the bounds below.
    void append(Paragraph&& paragraph);
};

// A file that cannot be brought in; the text says why, for the author.
class ImportError : public std::exception {
public:
    explicit ImportError(QString text) : text_(std::move(text)), bytes_(text_.toUtf8()) {}
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return bytes_.constData(); }

private:
    QString text_;
    QByteArray bytes_;
};

// Bounds no manuscript comes near, so that hostile input costs a bounded
// amount of work before it is refused.
inline constexpr qint64 MaxFileBytes = 256LL << 20;
inline constexpr int MaxParagraphs = 2'000'000;
// Chapters and scenes together: a story holds fewer records than this.
inline constexpr int MaxSections = 9'000;

}  // namespace importer
