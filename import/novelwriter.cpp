// novelWriter's project folder: the index nwProject.nwx (an XML tree of
// items: roots by class, folders and documents with their order) and a text
// file content/<handle>.nwd for each document, in novelWriter's markup
// (# title, ## chapter, ### scene, #### section; %comments, @tags;
// **bold**, _italic_, ~~strike~~ and [b]/[i]/[s]/[u] shortcodes).

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include "import/peerfiles.h"
#include "import/peerreaders.h"
#include "import/xmlguard.h"
#include "import/xmltext.h"
#include "project/text.h"

namespace importer {

namespace {

// The handle names the item's text file and is what its children give as their parent. The kind
// comes from the index's "class".
struct Item {
    QString handle, parent, type, kind, layout, name;
    int order = 0;
    int seq = 0;  // its place in the index, for items of the same order
};

struct Index {
    QString title, author;
    std::vector<Item> items;
};

// Goes through the XML once. The first element must be the novelWriter root. After that, elements
// other than project and item are entered rather than skipped, so items are found inside whatever
// wraps them.
Index readIndex(const QByteArray& xml) {
    XmlGuard x(xml, QStringLiteral("nwProject.nwx"));
    Index index;
    QString projectName;
    bool root = false;
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement) continue;
        const QStringView name = x.reader().name();
        if (!root) {
            if (name != u"novelWriterXML")
                throw ImportError(QCoreApplication::translate(
                    "Importer", "nwProject.nwx is not a novelWriter project."));
            root = true;
        } else if (name == u"project") {
            const int level = x.depth();
            while (x.nextWithin(level)) {
                const QStringView n = x.reader().name();
                // The title wins over the name, which is only remembered for the end. The first
                // author that is not empty is kept, and later ones are skipped.
                if (n == u"name")
                    projectName = x.text().simplified();
                else if (n == u"title")
                    index.title = x.text().simplified();
                else if (n == u"author" && index.author.isEmpty())
                    index.author = x.text().simplified();
                else
                    x.skip();
            }
        } else if (name == u"item") {
            // Tested before the item is read, so the list never grows past the limit.
            if (index.items.size() >= size_t(peer::MaxFiles))
                throw ImportError(
                    QCoreApplication::translate("Importer",
                                                "nwProject.nwx has more than %1 items, more than "
                                                "a book has.")
                        .arg(peer::MaxFiles));
            Item item;
            item.handle = attribute(x.reader(), "handle");
            item.parent = attribute(x.reader(), "parent");
            // A missing or unreadable order becomes 0, and then the place in the index decides
            // among such items.
            item.order = attribute(x.reader(), "order").toInt();
            item.type = attribute(x.reader(), "type");   // 2.x keeps these in attributes,
            item.kind = attribute(x.reader(), "class");  // 1.x in elements of their own
            item.layout = attribute(x.reader(), "layout");
            item.seq = int(index.items.size());
            const int level = x.depth();
            // Child elements are read after the attributes and replace them, so one loop serves
            // both layouts of the index.
            while (x.nextWithin(level)) {
                const QStringView n = x.reader().name();
                if (n == u"name")
                    item.name = x.text().simplified();
                else if (n == u"type")
                    item.type = x.text().trimmed();
                else if (n == u"class")
                    item.kind = x.text().trimmed();
                else if (n == u"layout")
                    item.layout = x.text().trimmed();
                else
                    x.skip();
            }
            index.items.push_back(std::move(item));
        }
    }
    // Reached with no root when the XML held no element at all. A wrong first element has already
    // thrown above.
    if (!root)
        throw ImportError(
            QCoreApplication::translate("Importer", "nwProject.nwx is not a novelWriter project."));
    if (index.title.isEmpty()) index.title = projectName;
    return index;
}

// One document's markup as paragraphs: headings one level up (a chapter's
// "##" is a top-level heading here), the document's title headings left
// out and counted.
class Markup {
public:
    // One object reads one document, since synopsis, headings and footnotes belong to that
    // document. The losses and titles belong to the caller and add up over several documents.
    Markup(Losses& losses, QStringList& titles) : losses_(losses), titles_(titles) {}

    std::vector<Paragraph> read(const QString& text);
    QString synopsis;  // the last %synopsis or %short line
    int headings = 0;  // of every level, titles too

private:
    void line(const QString& text);
    void inlineText(Paragraph& p, const QString& text);
    void endParagraph();

    Losses& losses_;
    QStringList& titles_;
    // Note texts by key, complete before the first line is turned into a paragraph.
    QHash<QString, QString> footnotes_;
    std::vector<Paragraph> out_;
    // The paragraph still being gathered from consecutive lines. It is empty between paragraphs.
    std::optional<Paragraph> open_;
    // Set by a page break line and handed to the next paragraph or heading that is put out. A
    // title heading is not put out, so it leaves the break waiting.
    bool pageBreak_ = false;
};

std::vector<Paragraph> Markup::read(const QString& text) {
    const QStringList lines = text.split(u'\n');
    static const QRegularExpression note(QStringLiteral("^%\\s*footnote\\.(\\w+)\\s*:\\s*(.*)$"));
    // A first pass gathers the footnotes, because a reference can stand before the line that
    // defines its note.
    for (const QString& l : lines)
        if (const auto m = note.match(l.trimmed()); m.hasMatch())
            footnotes_.insert(m.captured(1), m.captured(2).trimmed());
    for (QString l : lines) {
        if (l.endsWith(u'\r')) l.chop(1);
        line(l);
    }
    // The last paragraph may have no blank line after it and would otherwise be lost.
    endParagraph();
    return std::move(out_);
}

void Markup::endParagraph() {
    if (open_) out_.push_back(std::move(*open_));
    open_.reset();
}

// Sorts a line by its first characters, and the order of the tests matters: header lines also
// begin with "%", so they must be caught before comments. Whatever matches nothing is body text.
void Markup::line(const QString& raw) {
    const QString t = raw.trimmed();
    if (t.isEmpty()) return endParagraph();
    if (t.startsWith(QLatin1String("%%~"))) return;  // the file's own header
    if (t.startsWith(u'%')) {
        // A comment gives no text but still separates the paragraphs above and below it.
        endParagraph();
        static const QRegularExpression synopsisLine(
            QStringLiteral("^%\\s*(synopsis|short)\\s*:\\s*(.*)$"),
            QRegularExpression::CaseInsensitiveOption);
        // "% Synopsis: They meet." sets the synopsis to "They meet.", and a later such line
        // replaces it. Footnote definitions are not counted as lost comments, since their text
        // goes in where they are referred to.
        if (const auto m = synopsisLine.match(t); m.hasMatch())
            synopsis = m.captured(2).trimmed();
        else if (!t.contains(QLatin1String("footnote.")))
            ++losses_.comments;
        return;
    }
    if (t.startsWith(u'@')) return endParagraph();  // tags and references: no text
    const QString lower = t.toLower();
    if (lower == QLatin1String("[newpage]") || lower == QLatin1String("[new page]")) {
        endParagraph();
        pageBreak_ = true;
        return;
    }
    if (lower.startsWith(QLatin1String("[vspace"))) return endParagraph();
    // One to four "#", an optional "!" and then a space are needed: "##! Prologue" is a level 2
    // heading named "Prologue", while "#word" and five "#" stay body text.
    static const QRegularExpression heading(QStringLiteral("^(#{1,4})(!?)\\s+(.*)$"));
    if (const auto m = heading.match(t); m.hasMatch()) {
        endParagraph();
        // Counted before titles are turned away, so a document with nothing but a title still
        // counts as having a heading and is not named after its item.
        ++headings;
        const int level = int(m.captured(1).size());
        const QString name = m.captured(3).trimmed();
        if (level == 1) {
            titles_ << name;
            return;
        }
        Paragraph p;
        // A section heading becomes a bold paragraph, not a heading, so it stays visible in the
        // text without adding a level below the scene.
        if (level == 4) {
            Run r;
            r.text = name;
            r.bold = true;
            p.add(r);
        } else {
            // "## Harbour" becomes heading 1 and "### Dawn" heading 2.
            p.heading = level - 1;
            p.addText(name);
        }
        p.pageBreakBefore = std::exchange(pageBreak_, false);
        out_.push_back(std::move(p));
        return;
    }
    QString body = t;
    Align align = Align::Default;
    // Both ends are tested before either marker is cut. ">> text <<" is centred, ">> text" goes
    // right and "text <<" left.
    const bool fromRight = body.startsWith(QLatin1String(">>"));
    const bool fromLeft = body.endsWith(QLatin1String("<<"));
    if (fromRight) body = body.mid(2).trimmed();
    if (fromLeft) body = body.chopped(2).trimmed();
    if (fromRight && fromLeft)
        align = Align::Centre;
    else if (fromRight)
        align = Align::Right;
    else if (fromLeft)
        align = Align::Left;
    // The first line sets the alignment of the whole paragraph. On later lines the markers are
    // still removed, but their alignment is not used.
    if (!open_) {
        open_ = Paragraph();
        open_->align = align;
        open_->pageBreakBefore = std::exchange(pageBreak_, false);
    } else {
        // Lines with no blank line between them stay one paragraph, with a line break inside it.
        // The separator must go in before the new line's text.
        open_->addText(QString(QChar::LineSeparator));
    }
    inlineText(*open_, body);
}

// Walks through the line gathering text in one run, and hands the run over whenever the formatting
// changes. The formatting starts afresh with each call, so a mark left open ends with its line.
void Markup::inlineText(Paragraph& p, const QString& text) {
    Run run;
    // Clears the text but keeps the formatting, so bold stays on when italics begin inside it.
    const auto flush = [&] {
        p.add(run);
        run.text.clear();
    };
    // Positions outside the line count as no letter, so an underscore can open at its very start
    // and close at its very end.
    const auto word = [&](qsizetype i) {
        return i >= 0 && i < text.size() && text[i].isLetterOrNumber();
    };
    static const QRegularExpression shortcode(QStringLiteral("\\[(/?)(b|i|s|u|m|sup|sub)\\]"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression noteRef(QStringLiteral("\\[footnote:(\\w+)\\]"),
                                            QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QStringView rest = QStringView(text).mid(i);
        if (c == u'\\' && i + 1 < text.size()) {
            // The character after a backslash is taken as it is, so "\_" gives an underscore and
            // no italics. A backslash at the end of the line stays text.
            run.text += text[++i];
        } else if (rest.startsWith(u"**")) {
            flush();
            run.bold = !run.bold;
            // Steps over the second character of the mark, as the loop itself moves on by only
            // one.
            ++i;
        } else if (rest.startsWith(u"~~")) {
            flush();
            run.strike = !run.strike;
            ++i;
        } else if (c == u'_' && ((!run.italic && !word(i - 1) && i + 1 < text.size() &&
                                  !text[i + 1].isSpace()) ||
                                 (run.italic && i > 0 && !text[i - 1].isSpace() && !word(i + 1)))) {
            // An underscore opens only where no letter or digit stands before it, and closes only
            // where none follows. In "snake_case" it does neither and stays in the text.
            flush();
            run.italic = !run.italic;
        } else if (c == u'[') {
            // The match must begin at this very bracket. A match further on would make the loop
            // jump over the text in between.
            if (const auto m = shortcode.match(text, i, QRegularExpression::NormalMatch,
                                               QRegularExpression::AnchorAtOffsetMatchOption);
                m.hasMatch()) {
                flush();
                // Unlike "**", which switches back and forth, a shortcode states its value: a
                // second "[b]" changes nothing, and "[/b]" always ends bold.
                const bool on = m.captured(1).isEmpty();
                const QString code = m.captured(2).toLower();
                if (code == u"b") run.bold = on;
                if (code == u"i") run.italic = on;
                if (code == u"s") run.strike = on;
                if (code == u"u") run.underline = on;
                // [m] marks text, as a highlighter does.
                if (code == u"m") run.highlight = on ? QColor(Qt::yellow) : QColor();
                // Raised and lowered text share one value, so the later code replaces the earlier
                // one, and closing either returns to normal.
                if (code == u"sup") run.script = on ? 1 : 0;
                if (code == u"sub") run.script = on ? 2 : 0;
                // One less than the length, because the loop adds one: for "[b]" it moves on by 2
                // here and by 1 there.
                i += m.capturedLength() - 1;
            } else if (const auto n = noteRef.match(text, i, QRegularExpression::NormalMatch,
                                                    QRegularExpression::AnchorAtOffsetMatchOption);
                       n.hasMatch()) {
                const QString note = footnotes_.value(n.captured(1));
                if (!note.isEmpty()) {
                    // The note is put into the text where it was referred to: "the
                    // bell[footnote:a1]" with the note "cast in bronze" becomes "the bell [cast in
                    // bronze]". Marks inside the note are not interpreted.
                    run.text += QStringLiteral(" [%1]").arg(note);
                    ++losses_.footnotes;
                }
                i += n.capturedLength() - 1;
            } else {
                run.text += c;
            }
        } else {
            run.text += c;
        }
    }
    // Hands over the text gathered since the last change of formatting.
    flush();
}

// The handle becomes part of a file path. Without a slash or a dot it cannot lead out of the
// content folder.
bool plainHandle(const QString& handle) {
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return valid.match(handle).hasMatch();
}

}  // namespace

// Joins the documents of the novel roots into one text, which split() cuts by the given rule, and
// turns the notes under character, world and object roots into bible records. Only an unreadable
// or foreign index stops the import with the errors thrown here. A document that cannot be read
// comes in empty and is named in the notes.
PeerProject readNovelWriter(const QString& folder, SplitRule rule) {
    peer::Files files(folder);
    QString why;
    const auto xml = files.read(QStringLiteral("nwProject.nwx"), &why);
    if (!xml)
        throw ImportError(
            QCoreApplication::translate("Importer", "%1/nwProject.nwx cannot be read: %2.")
                .arg(folder, why));
    const Index index = readIndex(*xml);

    PeerProject out;
    out.format = QStringLiteral("novelWriter");
    out.title = index.title;
    out.author = index.author;
    // The lists point into index.items, which must not change while they are in use.
    std::map<QString, std::vector<const Item*>> children;
    for (const Item& item : index.items) children[item.parent].push_back(&item);
    for (auto& [parent, list] : children)
        std::stable_sort(list.begin(), list.end(), [](const Item* a, const Item* b) {
            // The place in the index settles equal orders: items with orders 1, 0, 0 come out as
            // second, third, first.
            return a->order != b->order ? a->order < b->order : a->seq < b->seq;
        });
    QHash<QString, const Item*> byHandle;
    for (const Item& item : index.items) byHandle.insert(item.handle, &item);

    // All documents go into a single source, so scenes in later documents can follow a chapter
    // heading that stands in an earlier one.
    Source novel;
    novel.format = out.format;
    novel.fileName = QStringLiteral("nwProject.nwx");
    QStringList titles, missing;
    // A document's text; empty, and said, when its file cannot be read.
    const auto textOf = [&](const Item& item) -> QString {
        if (!plainHandle(item.handle)) {
            missing << QStringLiteral("\"%1\" (its handle is no file name)").arg(item.name);
            return {};
        }
        const QString path = QStringLiteral("content/%1.nwd").arg(item.handle);
        const auto bytes = files.read(path, &why);
        if (!bytes) {
            missing << QCoreApplication::translate("Importer", "\"%1\" (%2: %3)")
                           .arg(item.name, path, why);
            return {};
        }
        return QString::fromUtf8(*bytes);
    };
    // Depth first, in the index's order; a loop of parents goes no further.
    std::function<void(const Item&, int, const std::function<void(const Item&)>&)> walk =
        [&](const Item& item, int depth, const std::function<void(const Item&)>& visit) {
            if (depth > XmlGuard::MaxDepth) return;
            // The item comes before its children, so a document that has others below it keeps its
            // text ahead of theirs.
            visit(item);
            const auto it = children.find(item.handle);
            if (it == children.end()) return;
            for (const Item* child : it->second) walk(*child, depth + 1, visit);
        };
    int otherRoots = 0;
    // A top-level item may give its parent as "None" or as nothing. Both are taken, those with
    // "None" first.
    std::vector<const Item*> roots = children[QStringLiteral("None")];
    for (const Item* item : children[QString()]) roots.push_back(item);
    for (const Item* root : roots) {
        if (root->type != QLatin1String("ROOT")) continue;
        const QString kind = root->kind;
        if (kind == QLatin1String("NOVEL")) {
            walk(*root, 0, [&](const Item& item) {
                // Roots and folders add no text of their own, and only guide the order of the
                // walk.
                if (item.type != QLatin1String("FILE")) return;
                Markup markup(out.losses, titles);
                std::vector<Paragraph> paragraphs = markup.read(textOf(item));
                // Known only after read(). A document that could not be read has no headings
                // either, so it can still get its item's name as heading and keep its place.
                const bool headed = markup.headings > 0;
                // A document without a heading is named by its item, as its
                // layout (novelWriter 1) says: a chapter, else a scene.
                if (!headed && !item.name.isEmpty() && item.layout != QLatin1String("TITLE") &&
                    item.layout != QLatin1String("PAGE")) {
                    Paragraph h;
                    h.heading = item.layout == QLatin1String("CHAPTER") ? 1 : 2;
                    h.addText(item.name);
                    novel.append(std::move(h));
                }
                for (Paragraph& p : paragraphs) novel.append(std::move(p));
            });
            continue;
        }
        std::vector<BibleDraft>* records = kind == QLatin1String("CHARACTER")
                                               ? &out.bible.characters
                                           : kind == QLatin1String("WORLD")  ? &out.bible.locations
                                           : kind == QLatin1String("OBJECT") ? &out.bible.items
                                                                             : nullptr;
        // A root with no place in the bible is passed over with all its contents. Archive and
        // trash are left out silently, and the others are counted for a note.
        if (!records) {
            if (kind != QLatin1String("ARCHIVE") && kind != QLatin1String("TRASH")) ++otherRoots;
            continue;
        }
        walk(*root, 0, [&](const Item& item) {
            if (item.type != QLatin1String("FILE")) return;
            QStringList noteTitles;
            // Separate from the project's losses, so comments and footnotes in notes do not count
            // as lost from the novel. The title headings of notes are likewise kept out of the
            // novel's list.
            Losses ignored;
            Markup markup(ignored, noteTitles);
            std::vector<Paragraph> paragraphs = markup.read(textOf(item));
            // The note's own heading repeats its name.
            if (!paragraphs.empty() && paragraphs.front().heading > 0 &&
                paragraphs.front().text().simplified() == item.name)
                paragraphs.erase(paragraphs.begin());
            for (Paragraph& p : paragraphs)
                if (p.heading > 0) p.heading = 0;
            // A record is made even when the note is empty or unreadable, so its name at least is
            // kept.
            records->push_back({item.name, markup.synopsis, peer::plainText(paragraphs)});
        });
    }
    // Counts the novel's text with its headings, including those made from item names. Notes and
    // title headings are not in it.
    for (const Paragraph& p : novel.paragraphs) out.sourceWords += project::countWords(p.text());
    out.chapters = split(novel, rule, out.title.isEmpty() ? QStringLiteral("Novel") : out.title);
    if (!titles.isEmpty())
        out.notes << QCoreApplication::translate("Importer",
                                                 "Title and part headings left out: %1.")
                         .arg(titles.join(QStringLiteral(", ")));
    if (!missing.isEmpty())
        out.notes << QCoreApplication::translate("Importer", "Texts that came in empty: %1.")
                         .arg(missing.join(QStringLiteral(", ")));
    if (otherRoots > 0)
        out.notes << QCoreApplication::translate(
                         "Importer", "%1 folder(s) of plot, timeline or other notes left out.")
                         .arg(otherRoots);
    return out;
}

}  // namespace importer
