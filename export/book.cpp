/*
 * Turns a project's content into a Book, a list of paragraphs with their looks, and holds the
 * presets and paper sizes that fill in the ExportOptions. buildBook walks the chapters, loads each
 * scene's text into one shared QTextDocument, converts it with paragraphsOf and then applies
 * numbering, indents and justification. buildBible lays out the records of characters, locations
 * and items instead, one chapter for each kind. Both start from bookOf. The options must be final
 * before the build, because their effects are written into the paragraphs.
 */
#include "export/book.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QUuid>

#include "formats/paragraphmodel.h"
#include "model/rows.h"
#include "project/text.h"

namespace exporter {

// Joins the spans without their looks; blank-line trimming and the word count both work on this.
QString Paragraph::text() const {
    QString all;
    for (const Span& s : spans) all += s.text;
    return all;
}

// Headings, scene breaks and descriptions count too, since they are stored as paragraphs of their
// chapter.
int Book::paragraphCount() const {
    int n = int(titlePage.size());
    for (const BookChapter& c : chapters) n += int(c.paragraphs.size());
    return n;
}

// These names are the keys presetCaption and applyPreset compare with, case included. A name added
// here alone would have an empty caption and no preset.
QStringList presetNames() {
    return {QStringLiteral("manuscript"), QStringLiteral("reading-copy"), QStringLiteral("ebook")};
}

QString presetCaption(const QString& name) {
    if (name == QLatin1String("manuscript"))
        return QCoreApplication::translate("Export", "Standard manuscript");
    if (name == QLatin1String("reading-copy"))
        return QCoreApplication::translate("Export", "Reading copy");
    if (name == QLatin1String("ebook")) return QCoreApplication::translate("Export", "E-book");
    return {};
}

namespace {

struct Paper {
    const char* name;
    double width, height;  // millimetres
};
// Width comes first, so these are upright pages; 6x9 is in inches, 6 * 25.4 = 152.4 and 9 * 25.4 =
// 228.6. The order here is the order pageSizeNames returns.
constexpr Paper kPapers[] = {
    {"A4", 210, 297}, {"Letter", 215.9, 279.4}, {"A5", 148, 210}, {"6x9", 152.4, 228.6}};

}  // namespace

QStringList pageSizeNames() {
    QStringList names;
    for (const Paper& p : kPapers) names << QLatin1String(p.name);
    return names;
}

// An unknown name returns false and leaves both measures as they were.
bool setPageSize(ExportOptions& options, const QString& name) {
    for (const Paper& p : kPapers) {
        if (name.compare(QLatin1String(p.name), Qt::CaseInsensitive) != 0) continue;
        options.pageWidth = p.width;
        options.pageHeight = p.height;
        return true;
    }
    return false;
}

// The tolerance lets a size that was rounded on its way still find its name: a width of 215.95 is
// within 0.1 of Letter's 215.9. A page turned sideways, 297 by 210, matches no entry and gives an
// empty name.
QString pageSizeName(const ExportOptions& options) {
    for (const Paper& p : kPapers)
        if (qAbs(options.pageWidth - p.width) < 0.1 && qAbs(options.pageHeight - p.height) < 0.1)
            return QLatin1String(p.name);
    return {};
}

// `o` is a copy of the caller's options, and a preset overwrites just the fields it names. The
// others carry over: "manuscript" leaves the page size alone, and "ebook" leaves the fonts and the
// margin. An unknown name gives nullopt.
std::optional<ExportOptions> applyPreset(const QString& name, ExportOptions o) {
    if (name == QLatin1String("manuscript")) {
        o.normal = {QStringLiteral("Times New Roman"), 12};
        o.heading1 = o.normal;
        o.heading2 = o.normal;
        o.lineSpacing = 2;
        o.margin = 25.4;
        o.indentParagraphs = true;
        o.justify = false;
        o.chapterOnNewPage = true;
        o.sceneSeparator = QStringLiteral("#");
        o.runningHeader = true;
        o.pageNumbers = true;
        o.titlePage = true;
        o.wordCount = true;
    } else if (name == QLatin1String("reading-copy")) {
        o.normal = {QStringLiteral("DejaVu Serif"), 11};
        o.heading1 = {o.normal.family, 18};
        o.heading2 = {o.normal.family, 13};
        setPageSize(o, QStringLiteral("A5"));
        o.margin = 18;
        o.lineSpacing = 1.3;
        o.indentParagraphs = true;
        o.justify = true;
        o.chapterOnNewPage = true;
        o.sceneSeparator = QStringLiteral("* * *");
        o.runningHeader = false;
        o.pageNumbers = true;
        o.wordCount = false;
    } else if (name == QLatin1String("ebook")) {
        o.lineSpacing = 1.0;
        o.indentParagraphs = true;
        o.justify = false;
        o.chapterOnNewPage = true;
        o.runningHeader = false;
        o.wordCount = false;
    } else {
        return std::nullopt;
    }
    return o;
}

// Rounds to the nearest 100 below 10000 words and to the nearest 1000 from there, halves upwards:
// 1234 gives 1284 / 100 * 100 = 1200, and 12500 gives 13000. Integer division would turn 30 words
// into 0, so the result is held to at least one unit, 100.
int roundedWordCount(int words) {
    if (words <= 0) return 0;
    const int unit = words < 10000 ? 100 : 1000;
    return std::max(unit, (words + unit / 2) / unit * unit);
}

namespace {

// The first-line indent of a body paragraph that has none of its own.
constexpr double kParagraphIndent = 36;

// Makes a paragraph of exactly one span, even for empty text, which is why addField may use
// spans.front(). Right-to-left text moves from the left to the right side; the centred kinds stay
// centred.
Paragraph plain(Paragraph::Kind kind, const QString& text, bool italic = false) {
    Paragraph p;
    p.kind = kind;
    p.align = kind == Paragraph::Title || kind == Paragraph::Author || kind == Paragraph::SceneBreak
                  ? Paragraph::Center
                  : Paragraph::Left;
    p.rightToLeft = text.isRightToLeft();
    if (p.rightToLeft && p.align == Paragraph::Left) p.align = Paragraph::Right;
    Span s;
    s.text = text;
    s.italic = italic;
    p.spans.push_back(s);
    return p;
}

// The side Qt draws the paragraph on: left and right alignment are the
// start and end of the line unless absolute, so a right-to-left paragraph
// aligned "left" is drawn on the right.
Paragraph::Align alignOf(Qt::Alignment a, bool rightToLeft) {
    if (a & Qt::AlignJustify) return Paragraph::Justify;
    if (a & Qt::AlignHCenter) return Paragraph::Center;
    const bool right = (a & Qt::AlignRight) != 0;
    const bool flip = rightToLeft && !(a & Qt::AlignAbsolute);
    // The comparison is an exclusive or. AlignRight in a right-to-left paragraph gives true !=
    // true, so Left; with AlignAbsolute added there is no flip and it stays Right.
    return right != flip ? Paragraph::Right : Paragraph::Left;
}

// A scene's paragraphs as the editor shows them; empty paragraphs are kept
// (authors space text with them) but trailing ones are dropped.
std::vector<Paragraph> paragraphsOf(const QTextDocument& document) {
    std::vector<Paragraph> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        Paragraph p;
        const QTextBlockFormat format = block.blockFormat();
        p.rightToLeft = block.textDirection() == Qt::RightToLeft;
        p.align = alignOf(format.alignment(), p.rightToLeft);
        // The editor draws positions left of the margin at the margin.
        const double first = std::max(0.0, formats::indentPoints(format));
        // The offset counts from the indent, so the following lines start at their sum. Each
        // position is held at 0 by itself and the offset is then taken anew from the two results:
        // indent 36 with offset -50 gives first 36, rest 0 and a stored offset of -36.
        const double rest =
            std::max(0.0, formats::indentPoints(format) + formats::offsetPoints(format));
        p.indent = first;
        p.offset = rest - first;
        if (const QTextList* list = block.textList()) {
            p.bullet = true;
            p.numbered = formats::isNumberedList(list->format());
            // itemNumber counts from 0, while the printed number starts at 1.
            if (p.numbered) p.number = list->itemNumber(block) + 1;
        }
        p.pageBreak = (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const QTextCharFormat cf = fragment.charFormat();
            Span s;
            s.text = fragment.text();
            // Images and other inline objects stand in the text as this character. A fragment made
            // up of nothing else is empty after the removal and is skipped.
            s.text.remove(QChar::ObjectReplacementCharacter);
            if (s.text.isEmpty()) continue;
            s.bold = cf.fontWeight() >= QFont::DemiBold;
            s.italic = cf.fontItalic();
            s.underline = cf.fontUnderline();
            s.strike = cf.fontStrikeOut();
            if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                s.script = Span::Super;
            else if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript)
                s.script = Span::Sub;
            // The property can be present with a brush that paints nothing; without the style test
            // its colour would be taken for a highlight.
            if (cf.hasProperty(QTextFormat::BackgroundBrush) &&
                cf.background().style() != Qt::NoBrush)
                s.highlight = cf.background().color().toRgb();
            // Qt splits fragments at format differences that are not copied into the span above,
            // such as the font family, so neighbours can look the same here. Joining them keeps a
            // run of text in one span.
            if (!p.spans.empty() && p.spans.back().sameLook(s))
                p.spans.back().text += s.text;
            else
                p.spans.push_back(std::move(s));
        }
        out.push_back(std::move(p));
    }
    while (!out.empty() && out.back().text().trimmed().isEmpty()) out.pop_back();
    // A scene of blank lines comes back as an empty list, which buildBook treats as a scene
    // without text.
    return out;
}

// "en_US" as "en-US"; the program's default dictionary's language when the
// project has none or spells nothing.
// Names such as "de_DE_frami" keep the language and region only.
QString languageTag(const QString& dictionary) {
    // "de_DE_frami" splits into de, DE and frami and gives "de-DE". The second part is used only
    // if it is two capitals, so "sr_Latn_RS" gives plain "sr".
    const QStringList parts =
        dictionary.trimmed().split(QRegularExpression(QStringLiteral("[_-]")));
    const QRegularExpression language(QStringLiteral("^[a-z]{2,3}$"));
    // An empty name splits into one empty part, which fails the match and so takes the default as
    // well.
    if (parts.isEmpty() || !language.match(parts[0]).hasMatch()) return QStringLiteral("en-US");
    QString tag = parts[0];
    if (parts.size() > 1 &&
        QRegularExpression(QStringLiteral("^[A-Z]{2}$")).match(parts[1]).hasMatch())
        tag += u'-' + parts[1];
    return tag;
}

// `scene` points into the content given to buildBook and owns nothing.
struct SceneText {
    const TScene* scene = nullptr;
    std::vector<Paragraph> paragraphs;
};

}  // namespace

namespace {

// What every book of the project shares: its title, author, language and
// identifier.
Book bookOf(const project::IndexContent& content) {
    // The order matters: the fallback identifier is a hash of title and author as stored, so the
    // placeholder author may be cleared only afterwards. Clearing it earlier would change the
    // identifier of such projects. A version 5 UUID is the same for the same input, so repeated
    // exports agree as long as title and author do.
    Book book;
    book.title = content.info.name;
    book.author = content.info.author;
    book.language = languageTag(content.settings.spellingLanguage);
    // Projects not saved since they had no identifier: the one their
    // e-books had then, from title and author.
    book.identifier = !content.settings.bookIdentifier.isEmpty()
                          ? content.settings.bookIdentifier
                          : QStringLiteral("urn:uuid:") +
                                QUuid::createUuidV5(
                                    QUuid(QStringLiteral("{5b0d6a8e-6f55-4c1a-9c55-7e3f1d2a9b10}")),
                                    book.title + u'\n' + book.author)
                                    .toString(QUuid::WithoutBraces);
    // The placeholder a project has before its author is known is no name.
    if (book.author == QLatin1String("ProjectAuthor")) book.author.clear();
    return book;
}

}  // namespace

// Returns nullopt as soon as `progress` answers false, and the partly built book is dropped.
// Scenes that could not be read cleanly do not stop the build; their notes are gathered in
// book.problems.
std::optional<Book> buildBook(const project::IndexContent& content, const TextSource& texts,
                              const ExportOptions& options, const Progress& progress, int from,
                              int to) {
    Book book = bookOf(content);
    if (options.titlePage) {
        book.titlePage.push_back(plain(Paragraph::Title, book.title));
        if (!book.author.isEmpty()) book.titlePage.push_back(plain(Paragraph::Author, book.author));
    }

    // Counts the scenes that will be left out too, since each one is read and reported before that
    // is decided.
    int total = 0;
    for (const model::ChapterEntry& c : content.story.chapters) total += int(c.scenes.size());
    int done = 0;
    int chapterNumber = 0;
    qsizetype words = 0;
    QTextDocument document;
    for (const model::ChapterEntry& entry : content.story.chapters) {
        std::vector<SceneText> scenes;
        bool anyText = false;
        for (const TScene& scene : entry.scenes) {
            // Reports before the scene is read: with from 10, to 90 and four scenes the values are
            // 10, 30, 50 and 70. The closing 90 comes from the last call of the function.
            if (progress && !progress(from + (to - from) * done / std::max(1, total)))
                return std::nullopt;
            ++done;
            SceneText s;
            s.scene = &scene;
            // When the source has no bytes for a scene, its paragraphs stay empty and it is
            // handled like a blank one, without a note in the problems.
            if (const std::optional<QByteArray> bytes = texts(scene.Id)) {
                // The document is shared by all scenes, so the text of the one before is emptied
                // out first.
                document.clear();
                const QStringList notes = project::readText(*bytes, &document);
                // Both values go into one arg call, so a "%2" within a scene's name is not
                // mistaken for the place of the note.
                for (const QString& note : notes)
                    book.problems << QCoreApplication::translate("Export", "Scene \"%1\": %2")
                                         .arg(scene.Name, note);
                s.paragraphs = paragraphsOf(document);
            }
            const bool empty = s.paragraphs.empty();
            // Taken before the skip below, so text in a scene that is left out still makes its
            // chapter count as having text.
            anyText = anyText || !empty;
            // The one option lets in both blank scenes and those marked unused.
            if ((empty || scene.Status == TSceneStatus::UnusedScene) && !options.unusedScenes)
                continue;
            scenes.push_back(std::move(s));
        }
        // A chapter without any text counts as unused, whatever its status says.
        const bool unused = entry.chapter.Status == TChapterStatus::UnusedChapter || !anyText;
        if (unused && !options.unusedChapters) continue;

        BookChapter chapter;
        // Raised after the skip above, so the numbers have no gaps: if the second of three
        // chapters is left out, the third is numbered 2.
        ++chapterNumber;
        // The name is filled in last, so percent signs in it stay as they are.
        chapter.title = options.chapterNumbers
                            ? QStringLiteral("%1. %2").arg(chapterNumber).arg(entry.chapter.Name)
                            : entry.chapter.Name;
        chapter.paragraphs.push_back(plain(Paragraph::ChapterHeading, chapter.title));
        if (options.chapterNumbers && !entry.chapter.ShortDesc.trimmed().isEmpty())
            chapter.paragraphs.push_back(
                plain(Paragraph::Description, entry.chapter.ShortDesc.trimmed(), true));
        // Starts again in each chapter and counts the scenes kept, not their places in the
        // project.
        int sceneNumber = 0;
        for (SceneText& s : scenes) {
            ++sceneNumber;
            // Breaks stand between scenes, not before the first or after the last. An empty
            // separator still adds its paragraph.
            if (sceneNumber > 1)
                chapter.paragraphs.push_back(plain(Paragraph::SceneBreak, options.sceneSeparator));
            if (options.sceneNumbers) {
                chapter.paragraphs.push_back(
                    plain(Paragraph::SceneHeading,
                          QStringLiteral("%1. %2").arg(sceneNumber).arg(s.scene->Name)));
                if (!s.scene->ShortDesc.trimmed().isEmpty())
                    chapter.paragraphs.push_back(
                        plain(Paragraph::Description, s.scene->ShortDesc.trimmed(), true));
            }
            for (Paragraph& p : s.paragraphs) {
                // Counts pieces between spaces in the scenes' own text; headings, descriptions and
                // breaks are left out. The pieces are views into the temporary string from text(),
                // so their number has to be taken within this statement.
                words += QStringView(p.text()).split(u' ', Qt::SkipEmptyParts).size();
                // The manuscript look for paragraphs the author left plain.
                if (options.indentParagraphs && !p.bullet && p.indent == 0 && p.offset == 0 &&
                    p.align != Paragraph::Center) {
                    // The offset is relative to the indent, so the first line starts at 36 and the
                    // rest at 36 - 36 = 0.
                    p.indent = kParagraphIndent;
                    p.offset = -kParagraphIndent;
                }
                // Only text on its natural starting side is justified. Centred text, or
                // left-to-right text set to the right, keeps the alignment it was given.
                if (options.justify && !p.bullet &&
                    p.align == (p.rightToLeft ? Paragraph::Right : Paragraph::Left))
                    p.align = Paragraph::Justify;
                chapter.paragraphs.push_back(std::move(p));
            }
        }
        book.chapters.push_back(std::move(chapter));
    }
    // Lines given for this export stand in for the project's own.
    const QStringList& contact =
        options.contactLines.isEmpty() ? content.settings.contactLines : options.contactLines;
    // Done after the chapters because the word count is not known earlier; the lines are then
    // inserted at the front, above the title.
    if (options.titlePage && (options.wordCount || !contact.isEmpty())) {
        std::vector<Paragraph> corner;
        for (const QString& line : contact) corner.push_back(plain(Paragraph::TitleCorner, line));
        if (options.wordCount) {
            // %L1 writes the number with the default locale's digit grouping: 12345 words are
            // rounded to 12000 and read "12,000" in an English locale.
            Paragraph count =
                plain(Paragraph::TitleCorner,
                      QStringLiteral("about %L1 words").arg(roundedWordCount(int(words))));
            // Sets the count against the contact lines, which plain() leaves on the left unless
            // they are right-to-left.
            count.align = Paragraph::Right;
            corner.push_back(count);
        }
        book.titlePage.insert(book.titlePage.begin(), corner.begin(), corner.end());
    }
    // A refusal here still discards the finished book.
    if (progress && !progress(to)) return std::nullopt;
    return book;
}

namespace {

// "Label: value" with the label in bold; a text of several lines gets its
// label on a line of its own and a paragraph for each line.
void addField(std::vector<Paragraph>& out, const QString& label, const QString& value) {
    const QStringList lines = value.split(QRegularExpression(QStringLiteral("\\r\\n?|\\n")));
    QStringList kept;
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty()) kept << line.trimmed();
    // A blank value adds nothing, not even its label, so callers can pass every field without
    // testing it first.
    if (kept.isEmpty()) return;
    Paragraph p = plain(Paragraph::Body, label + QStringLiteral(": "));
    p.spans.front().bold = true;
    if (kept.size() == 1) {
        Span s;
        s.text = kept.front();
        p.spans.push_back(s);
        // The side follows the value, not the label: a Hebrew alias puts the whole line on the
        // right even though its label is English.
        p.rightToLeft = s.text.isRightToLeft();
        if (p.rightToLeft) p.align = Paragraph::Right;
        out.push_back(std::move(p));
        return;
    }
    out.push_back(std::move(p));
    for (const QString& line : kept) out.push_back(plain(Paragraph::Body, line));
}

// A value of 0 is treated as not filled in and leaves no line.
void addNumber(std::vector<Paragraph>& out, const QString& label, int value, const QString& unit) {
    if (value != 0) addField(out, label, QStringLiteral("%1%2").arg(value).arg(unit));
}

// "12 March 1985" when the date is whole and real, else the parts given.
QString birthText(const TCharacter& c) {
    // A date that does not exist falls through to the parts: 31, 2, 1985 gives "day 31, month 2,
    // year 1985", and a missing year gives "day 12, month 3". With nothing filled in the result is
    // empty and addField drops the line. The C locale keeps month names English on any system.
    const QDate date(c.BirthYear, c.BirthMonth, c.BirthDay);
    if (c.BirthYear != 0 && date.isValid())
        return QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"));
    QStringList parts;
    if (c.BirthDay != 0) parts << QStringLiteral("day %1").arg(c.BirthDay);
    if (c.BirthMonth != 0) parts << QStringLiteral("month %1").arg(c.BirthMonth);
    if (c.BirthYear != 0) parts << QStringLiteral("year %1").arg(c.BirthYear);
    return parts.join(QStringLiteral(", "));
}

// The title is stored twice, as the chapter's name and as its first paragraph, just as buildBook
// does.
BookChapter kindChapter(const QString& title) {
    BookChapter chapter;
    chapter.title = title;
    chapter.paragraphs.push_back(plain(Paragraph::ChapterHeading, title));
    return chapter;
}

// A record without a name still gets a heading; otherwise its fields would run on under the record
// before it.
void addRecordHeading(BookChapter& chapter, const QString& name) {
    const QString shown = name.trimmed().isEmpty() ? QStringLiteral("(no name)") : name.trimmed();
    chapter.paragraphs.push_back(plain(Paragraph::SceneHeading, shown));
}

// Locations and items have the same fields.
void addPlaces(Book& book, const QString& title, const std::vector<TLocation>& places) {
    // Without records there is no chapter, so no heading stands over nothing.
    if (places.empty()) return;
    BookChapter chapter = kindChapter(title);
    for (const TLocation& l : places) {
        addRecordHeading(chapter, l.ShortName);
        addField(chapter.paragraphs, QStringLiteral("Long name"), l.LongName);
        addField(chapter.paragraphs, QStringLiteral("Aliases"), l.Aliases);
        addField(chapter.paragraphs, QStringLiteral("Short description"), l.ShortDesc);
        addField(chapter.paragraphs, QStringLiteral("Description"), l.Description);
    }
    book.chapters.push_back(std::move(chapter));
}

}  // namespace

// Of the options, only titlePage has an effect here. The new identifier is hashed from the story's
// own plus a suffix, so it differs from the story's yet stays the same from one export to the
// next.
Book buildBible(const project::IndexContent& content, const ExportOptions& options) {
    Book book = bookOf(content);
    // Kept because book.title is replaced next: a project "Ash" becomes "Ash: Story Bible", while
    // the title page shows "Ash" with "Story Bible" on a line below.
    const QString projectTitle = book.title;
    book.title = projectTitle.trimmed().isEmpty()
                     ? QStringLiteral("Story Bible")
                     : QStringLiteral("%1: Story Bible").arg(projectTitle.trimmed());
    // Not the story's e-book: a reader's library keeps the two apart.
    book.identifier =
        QStringLiteral("urn:uuid:") +
        QUuid::createUuidV5(QUuid(QStringLiteral("{5b0d6a8e-6f55-4c1a-9c55-7e3f1d2a9b10}")),
                            book.identifier + QStringLiteral("\nbible"))
            .toString(QUuid::WithoutBraces);
    if (options.titlePage) {
        book.titlePage.push_back(plain(Paragraph::Title, projectTitle));
        book.titlePage.push_back(plain(Paragraph::Author, QStringLiteral("Story Bible")));
        if (!book.author.isEmpty()) book.titlePage.push_back(plain(Paragraph::Author, book.author));
    }
    const std::vector<TCharacter>& characters = content.story.characters;
    if (!characters.empty()) {
        const QStringList genders = model::genderTexts();
        BookChapter chapter = kindChapter(QStringLiteral("Characters"));
        for (const TCharacter& c : characters) {
            addRecordHeading(chapter, c.ShortName);
            std::vector<Paragraph>& out = chapter.paragraphs;
            addField(out, QStringLiteral("Full name"), c.FullName);
            addField(out, QStringLiteral("Aliases"), c.Aliases);
            // value() gives an empty string for a number outside the list, and addField then
            // leaves the line out.
            addField(out, QStringLiteral("Gender"), genders.value(int(c.Gender)));
            addNumber(out, QStringLiteral("Age"), c.Age, QString());
            addNumber(out, QStringLiteral("Height"), c.Height, QStringLiteral(" cm"));
            addNumber(out, QStringLiteral("Weight"), c.Weight, QStringLiteral(" kg"));
            addField(out, QStringLiteral("Born"), birthText(c));
            addField(out, QStringLiteral("Short description"), c.ShortDesc);
            addField(out, QStringLiteral("Description"), c.Description);
        }
        book.chapters.push_back(std::move(chapter));
    }
    addPlaces(book, QStringLiteral("Locations"), content.story.locations);
    addPlaces(book, QStringLiteral("Items"), content.story.items);
    return book;
}

}  // namespace exporter
