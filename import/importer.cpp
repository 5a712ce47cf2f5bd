/*
 * Brings manuscripts and other programs' projects into a story in two steps. plan() reads the
 * files into chapter, scene and bible drafts and changes nothing; addTo() then turns the drafts
 * into records and RTF scene texts, and make() wraps that in a new project. Both steps count words
 * as they go, and summary() compares the two counts to tell the user what did not arrive. Input
 * that cannot be used ends in an ImportError, which for plan() means before a story has been
 * touched.
 */
#include "import/importer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "formats/paragraphmodel.h"
#include "formats/rtfreader.h"
#include "formats/rtfwriter.h"
#include "formats/zip.h"
#include "import/readers.h"
#include "project/project.h"
#include "project/text.h"

namespace importer {

namespace {

const formats::ZipLimits& manuscriptLimits() {
    // A document's parts are text that packs well, though not a
    // thousandfold; a book's document.xml stays far below these sizes.
    static const formats::ZipLimits limits{10000, 128LL << 20, 256LL << 20, 200, 1LL << 20};
    return limits;
}

bool startsWith(const QByteArray& bytes, const char* text) {
    return bytes.startsWith(text);
}

// The text read and the text stored go through this one counter. With two ways of counting,
// summary() would report missing words where none are missing.
int words(const QString& text) {
    return project::countWords(text);
}

// Builds the scene's document block by block, in one edit block. `list` lives across paragraphs,
// so a numbered list can go on after plain paragraphs between its items.
void fillDocument(QTextDocument& doc, const std::vector<Paragraph>& paragraphs) {
    QTextCursor c(&doc);
    c.beginEditBlock();
    bool first = true;
    QTextList* list = nullptr;  // the numbered list that goes on
    for (const Paragraph& p : paragraphs) {
        QTextBlockFormat bf;
        switch (p.align) {
            case Align::Centre:
                bf.setAlignment(Qt::AlignHCenter);
                break;
            case Align::Right:
                bf.setAlignment(Qt::AlignRight);
                break;
            case Align::Justify:
                bf.setAlignment(Qt::AlignJustify);
                break;
            default:
                bf.setAlignment(Qt::AlignLeft);
                break;
        }
        bf.setProperty(formats::IndentProperty, formats::roundPoints(p.indent));
        bf.setProperty(formats::OffsetProperty, formats::roundPoints(p.offset));
        // The margins are worked out from the block format alone, so both indent properties have
        // to be set before this call.
        formats::deriveMargins(bf, p.number > 0);
        if (p.pageBreakBefore) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // A new QTextDocument already has one empty block. The first paragraph takes it over;
        // inserting a block for it would leave an empty line at the top of every scene. Later
        // blocks start with an empty character format, so that the last run's format does not
        // carry over.
        if (first)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf, QTextCharFormat());
        first = false;
        // Numbers 1, 2, a plain paragraph and 3 make one list, and the next 1 starts another. A
        // number above 1 with no list before it also starts one, which keeps `list` from being
        // null in the branch below.
        if (p.number == 1 || (p.number > 0 && !list)) {
            QTextListFormat lf;
            lf.setStyle(QTextListFormat::ListDecimal);
            lf.setIndent(0);  // the paragraph's own indents place it
            list = c.createList(lf);
        } else if (p.number > 0) {
            list->add(c.block());
        }
        // Only what the run states is set. A run without a font or size keeps none in the scene
        // and follows the document's default.
        for (const Run& r : p.runs) {
            QTextCharFormat cf;
            if (r.bold) cf.setFontWeight(QFont::Bold);
            if (r.italic) cf.setFontItalic(true);
            if (r.underline) cf.setFontUnderline(true);
            if (r.strike) cf.setFontStrikeOut(true);
            if (!r.font.isEmpty()) cf.setFontFamilies({r.font});
            if (r.points > 0) cf.setFontPointSize(r.points);
            if (r.script != 0)
                cf.setVerticalAlignment(r.script == 1 ? QTextCharFormat::AlignSuperScript
                                                      : QTextCharFormat::AlignSubScript);
            if (r.highlight.isValid()) cf.setBackground(r.highlight);
            c.insertText(r.text, cf);
        }
    }
    c.endEditBlock();
}

// The number counts within the chapter, as addTo() starts again at 1 for each one.
QString sceneName(const SceneDraft& s, int number) {
    return s.name.isEmpty() ? QStringLiteral("Scene %1").arg(number) : s.name;
}

}  // namespace

// Unpacks only the wanted parts. The first name in `wanted` is the part that makes the file what
// `kind` says, so it must be there; the caller finds out about the others by looking them up in
// the map.
std::map<QString, QByteArray> unpack(const QString& path, const QStringList& wanted,
                                     const QString& kind) {
    const formats::ZipDirectory dir = formats::readZipDirectory(path, manuscriptLimits());
    if (!dir.ok)
        throw ImportError(
            QCoreApplication::translate("Importer", "%1 cannot be read: %2").arg(path, dir.error));
    formats::ZipRead read = formats::readZip(
        path, manuscriptLimits(), [&](const QString& name) { return wanted.contains(name); });
    if (!read.ok)
        throw ImportError(
            QCoreApplication::translate("Importer", "%1 cannot be read: %2").arg(path, read.error));
    if (!read.entries.count(wanted.front()))
        throw ImportError(QCoreApplication::translate(
                              "Importer", "%1 is a zip archive but not %2 (it has no %3).")
                              .arg(path, kind, wanted.front()));
    // A plain return does not move a member of a local object, so without std::move the unpacked
    // parts would be copied.
    return std::move(read.entries);
}

// Content goes before the file name: RTF named .txt is still read as RTF. A zip archive without
// signs of ODT counts as DOCX, and unpack() refuses it later if it has no word/document.xml. A
// file that cannot be opened leaves `head` empty and is judged by its suffix; readSource() reports
// the error when it opens the file.
QString formatOf(const QString& path) {
    QFile f(path);
    QByteArray head;
    if (f.open(QIODevice::ReadOnly)) head = f.read(4096);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (startsWith(head, "PK\x03\x04")) {
        if (suffix == QLatin1String("odt") || head.contains("application/vnd.oasis"))
            return QStringLiteral("ODT");
        return QStringLiteral("DOCX");
    }
    if (formats::isRtf(head)) return QStringLiteral("RTF");
    for (const char* s : {"md", "markdown", "mdown", "mkd", "mkdn"})
        if (suffix == QLatin1String(s)) return QStringLiteral("Markdown");
    // Leading white space is dropped before the comparison, so a page that starts with blank lines
    // is still recognised.
    const QByteArray lower = head.trimmed().left(200).toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm") ||
        suffix == QLatin1String("xhtml") || lower.startsWith("<!doctype html") ||
        lower.startsWith("<html") || lower.startsWith("<?xml"))
        return QStringLiteral("HTML");
    return QStringLiteral("text");
}

Source readSource(const QString& path, const QString& encoding) {
    const QFileInfo info(path);
    if (!info.isFile())
        throw ImportError(QCoreApplication::translate("Importer", "%1 is not a file.").arg(path));
    // The size is checked before any content is read, because readAll() below takes the whole file
    // into memory.
    if (info.size() > MaxFileBytes)
        throw ImportError(
            QCoreApplication::translate("Importer", "%1 is %2 MB, more than a manuscript (%3 MB).")
                .arg(path)
                .arg(info.size() >> 20)
                .arg(MaxFileBytes >> 20));
    const QString format = formatOf(path);
    Source src;
    if (format == QLatin1String("DOCX")) {
        src = readDocx(path);
    } else if (format == QLatin1String("ODT")) {
        src = readOdt(path);
    } else {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw ImportError(QCoreApplication::translate("Importer", "%1 cannot be read: %2")
                                  .arg(path, f.errorString()));
        const QByteArray bytes = f.readAll();
        if (format == QLatin1String("RTF"))
            src = readRtf(bytes);
        else if (format == QLatin1String("Markdown"))
            src = readMarkdown(bytes);
        else if (format == QLatin1String("HTML"))
            src = readHtml(bytes);
        else
            src = readPlainText(bytes, encoding);
    }
    // Set last, because each branch replaces the whole Source, and the readers that get only bytes
    // do not know the path.
    src.fileName = path;
    return src;
}

int Plan::scenes() const {
    int n = 0;
    for (const ChapterDraft& c : chapters) n += int(c.scenes.size());
    return n;
}

// Reads the files in the given order and joins their drafts into one plan. `stated` counts only if
// every file is a manuscript with a recorded word count: with 50000 for one file and none for the
// next, a sum would look like a total and be wrong, so it is left out.
Plan plan(const QStringList& files, SplitRule rule, const QString& encoding) {
    Plan out;
    int stated = 0;
    bool allStated = !files.isEmpty();
    // What a manuscript and another program's project give alike.
    const auto takeCommon = [&out](const QString& file, const auto& read) {
        // The first file with a title names the plan, and likewise for the author. Losses, formats
        // and notes add up over the files, and each note carries its file's name.
        if (out.title.isEmpty()) out.title = read.title;
        if (out.author.isEmpty()) out.author = read.author;
        out.losses += read.losses;
        out.formats << read.format;
        for (const QString& note : read.notes)
            out.notes << QCoreApplication::translate("Importer", "%1: %2")
                             .arg(QFileInfo(file).fileName(), note);
    };
    for (const QString& file : files) {
        if (!peerFormatOf(file).isEmpty()) {
            PeerProject peer = readPeerProject(file, rule);
            takeCommon(file, peer);
            out.sourceWords += peer.sourceWords;
            allStated = false;
            if (out.chapters.size() + peer.chapters.size() > size_t(MaxSections))
                throw ImportError(QCoreApplication::translate(
                    "Importer", "The files hold more chapters than a project holds."));
            for (ChapterDraft& c : peer.chapters) out.chapters.push_back(std::move(c));
            for (auto [from, to] : {std::pair{&peer.bible.characters, &out.bible.characters},
                                    std::pair{&peer.bible.locations, &out.bible.locations},
                                    std::pair{&peer.bible.items, &out.bible.items}})
                for (BibleDraft& b : *from) to->push_back(std::move(b));
            continue;
        }
        const Source src = readSource(file, encoding);
        takeCommon(file, src);
        for (const Paragraph& p : src.paragraphs) out.sourceWords += words(p.text());
        // Title words count as read and are also kept apart, so that make() can credit them when
        // the title becomes the project's name.
        out.sourceWords += words(src.titleWords);
        out.titleWords += words(src.titleWords);
        if (src.statedWords < 0) allStated = false;
        stated += std::max(src.statedWords, 0);
        // One file alone may go by its own title. With several, each goes by its file name, which
        // tells them apart; "draft.v2.docx" gives "draft.v2".
        const QString untitled = files.size() == 1 && !src.title.isEmpty()
                                     ? src.title
                                     : QFileInfo(file).completeBaseName();
        std::vector<ChapterDraft> chapters = split(src, rule, untitled);
        if (out.chapters.size() + chapters.size() > size_t(MaxSections))
            throw ImportError(QCoreApplication::translate(
                "Importer", "The files hold more chapters than a project holds."));
        for (ChapterDraft& c : chapters) out.chapters.push_back(std::move(c));
    }
    if (allStated) out.statedWords = stated;
    // Chapters and scenes share one limit. The checks inside the loop look at chapters alone and
    // stop early; this one counts both.
    if (out.scenes() + out.chapters.size() > size_t(MaxSections))
        throw ImportError(
            QCoreApplication::translate("Importer",
                                        "The files hold more chapters and scenes (%1) than a "
                                        "project holds (%2).")
                .arg(out.scenes() + int(out.chapters.size()))
                .arg(MaxSections));
    return out;
}

// Adds the plan to a story and puts the scene texts into `texts` by scene id. The ids exist only
// after appendChapters(), so the RTF is first collected in scene order and matched afterwards.
Made addTo(model::Story& story, const Plan& plan, std::map<int, QByteArray>& texts) {
    Made made;
    std::vector<model::ChapterEntry> entries;
    std::vector<QByteArray> rtf;  // of every scene in turn
    for (const ChapterDraft& c : plan.chapters) {
        model::ChapterEntry& entry = entries.emplace_back();
        entry.chapter.Name = c.name.trimmed().isEmpty() ? QStringLiteral("Chapter") : c.name;
        entry.chapter.ShortDesc = c.shortDesc.isEmpty() ? QStringLiteral("ShortDesc") : c.shortDesc;
        // A name made up here, or one that did not come from a heading, was not part of the words
        // read. Counting it would hide words that are really missing.
        if (c.fromHeading) made.nameWords += words(c.name);
        int number = 0;
        for (const SceneDraft& s : c.scenes) {
            TScene& scene = entry.scenes.emplace_back();
            scene.Name = sceneName(s, ++number);
            scene.ShortDesc = s.shortDesc.isEmpty() ? QStringLiteral("ShortDesc") : s.shortDesc;
            scene.Status = TSceneStatus::Draft;
            made.nameWords += words(s.name);
            QTextDocument doc;
            fillDocument(doc, s.paragraphs);
            // Counted from the finished document rather than the draft, so it says what the scene
            // really holds.
            scene.Words = words(doc.toPlainText());
            made.textWords += scene.Words;
            rtf.push_back(formats::writeRtf(doc));
        }
        ++made.chapters;
        made.scenes += int(c.scenes.size());
    }
    auto next = rtf.begin();
    // Walks the returned chapters and scenes in step with `rtf`. This relies on appendChapters()
    // giving back the same scenes in the same order; otherwise texts would land under the wrong
    // ids.
    for (const model::ChapterEntry& entry : story.appendChapters(std::move(entries)))
        for (const TScene& scene : entry.scenes) texts[scene.Id] = std::move(*next++);
    // The bible has no history: its records stay when the chapters are undone.
    const auto addBible = [&](const std::vector<BibleDraft>& drafts, auto add, auto find,
                              auto update, auto fill) {
        for (const BibleDraft& d : drafts) {
            // The new record is copied, filled and handed back through the update call, so fields
            // that the draft does not cover keep the values the story gave them.
            auto record = *(story.*find)((story.*add)());
            fill(record, d);
            (story.*update)({record});
            ++made.bibleRecords;
        }
    };
    addBible(plan.bible.characters, &model::Story::addCharacter, &model::Story::findCharacter,
             &model::Story::updateCharacters, [](TCharacter& r, const BibleDraft& d) {
                 r.ShortName = d.name;
                 r.FullName = d.name;
                 r.Aliases.clear();
                 r.ShortDesc = d.shortDesc;
                 r.Description = d.description;
             });
    // Serves locations and items alike, since both kinds of record can be passed as a TLocation.
    const auto place = [](TLocation& r, const BibleDraft& d) {
        r.ShortName = d.name;
        r.LongName = d.name;
        r.Aliases.clear();
        r.ShortDesc = d.shortDesc;
        r.Description = d.description;
    };
    addBible(plan.bible.locations, &model::Story::addLocation, &model::Story::findLocation,
             &model::Story::updateLocations, place);
    addBible(plan.bible.items, &model::Story::addItem, &model::Story::findItem,
             &model::Story::updateItems, place);
    return made;
}

// A name or author given by the caller goes before what the files say. The story is built in full
// before the project folder is created, so an error in addTo() leaves no half-made project behind.
Made make(const Plan& plan, const QString& folder, const QString& name, const QString& author) {
    project::ProjectInfo info;
    info.name = name.isEmpty() ? plan.title : name;
    info.author = author.isEmpty() ? plan.author : author;
    model::Story story(QRandomGenerator::global()->generate());
    std::map<int, QByteArray> texts;
    Made made = addTo(story, plan, texts);
    project::Project p;
    p.create(folder, info, story.data(), texts);
    made.folder = p.folder();
    made.name = p.info().name;
    // A title taken from the files is the project's name (the summary says
    // so when another name was given and its words are not in the project).
    if (made.name == plan.title) made.nameWords += plan.titleWords;
    p.close();
    return made;
}

QString bibleSummary(const Plan& plan) {
    if (plan.bible.size() == 0) return {};
    return QCoreApplication::translate(
               "Importer", "Into the bible: %1 character(s), %2 location(s), %3 item(s).")
        .arg(plan.bible.characters.size())
        .arg(plan.bible.locations.size())
        .arg(plan.bible.items.size());
}

QStringList summary(const Plan& plan, const Made& made) {
    QStringList lines;
    lines << QCoreApplication::translate(
                 "Importer", "Imported %1 into \"%2\" in %3: %4 chapter(s), %5 scene(s), %6 words")
                 .arg(plan.formats.join(QStringLiteral(", ")), made.name, made.folder)
                 .arg(made.chapters)
                 .arg(made.scenes)
                 .arg(made.textWords + made.nameWords);
    if (made.nameWords > 0)
        lines.back() +=
            QCoreApplication::translate("Importer", " (%1 of them in chapter and scene names)")
                .arg(made.nameWords);
    if (const QString bible = bibleSummary(plan); !bible.isEmpty()) lines << bible;
    // With 1000 words read, 980 in scenes and 15 in names, this reports 5 missing. When the counts
    // agree, the line is left out.
    if (const int missing = plan.sourceWords - made.textWords - made.nameWords; missing != 0)
        lines << QCoreApplication::translate("Importer",
                                             "%1 words of what was read are not in the project.")
                     .arg(missing);
    if (plan.statedWords >= 0)
        lines << QCoreApplication::translate("Importer", "The source counts %1 words.")
                     .arg(plan.statedWords);
    const QStringList losses = plan.losses.describe();
    if (!losses.isEmpty()) lines << losses.join(QStringLiteral(", ")) + u'.';
    lines << plan.notes;
    return lines;
}

}  // namespace importer
