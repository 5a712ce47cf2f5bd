// ODT: content.xml with the styles of styles.xml, streamed once through the
// guarded XML reader.

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <optional>

#include "import/readers.h"
#include "import/xmlguard.h"
#include "import/xmltext.h"

namespace importer {

namespace {

// One style holds both the character and the paragraph properties.
struct OdfStyle : CharProps, ParaLayout {
    QString parent;
    QString listStyle;

    // An empty listStyle counts as not set and leaves the present one. The parent is not merged:
    // it only serves to find the chain in resolved(), whose result has none.
    void over(const OdfStyle& o) {
        CharProps::over(o);
        ParaLayout::over(o);
        if (!o.listStyle.isEmpty()) listStyle = o.listStyle;
    }
};

// One reader serves one document: styles_ and numberedLevels_ fill up over the calls of read() and
// are looked up while text is read, so styles have to come before the text that names them. The
// methods that take an XmlGuard expect it to stand on the start tag of their element, and those
// that need its attributes fetch them before moving on.
class OdtReader {
public:
    // Only a reference is kept, so the source has to outlive the reader.
    explicit OdtReader(Source& src) : src_(src) {}
    // Styles from styles.xml, then content.xml's automatic ones and its text.
    void read(const QByteArray& xml, const QString& part, bool content);
    void meta(const QByteArray& xml);

private:
    using Block = std::vector<Paragraph>;
    void style(XmlGuard& x, const QString& family);
    void listStyle(XmlGuard& x);
    OdfStyle resolved(const QString& name) const;
    // inNote is true inside a note and also inside a table cell. Text there ends up joined into
    // one string, so links, images, comments, tables and numbered lists are not counted as losses,
    // and a list number is written as text instead of being kept in the paragraph.
    void blocks(XmlGuard& x, int level, Block& out, bool inNote);
    void paragraph(XmlGuard& x, Block& out, bool inNote, int heading);
    void spans(XmlGuard& x, int level, Paragraph& p, const OdfStyle& style, bool inNote);
    void list(XmlGuard& x, Block& out, bool inNote, QString styleName, int depth);
    void table(XmlGuard& x, Block& out, bool inNote);

    Source& src_;
    // The document's own block: paragraphs go on to the source as they come,
    // so that its bounds stop a hostile file early.
    Block* body_ = nullptr;
    QHash<QString, OdfStyle> styles_;
    // list style -> level -> its number format ("1", "a", "i"), empty for bullets
    QHash<QString, QHash<int, QString>> numberedLevels_;
    QSet<QString> numberedSeen_;
    // The item being read: its label goes in front of its first paragraph.
    QString pendingLabel_;
    // Item numbers start at 1, so 0 means that no number is waiting.
    int pendingNumber_ = 0;  // the next paragraph is this item of a numbered list
};

void OdtReader::style(XmlGuard& x, const QString& family) {
    auto& r = x.reader();
    const QString name = attribute(r, "name");
    OdfStyle s;
    s.parent = attribute(r, "parent-style-name");
    s.listStyle = attribute(r, "list-style-name");
    // A stated level, even 0, fills s.outline, so the guess from the style's name further down is
    // skipped. Level 0 means no heading.
    if (const QString lvl = attribute(r, "default-outline-level"); !lvl.isEmpty())
        s.outline = std::clamp(lvl.toInt(), 0, 10);
    // Headings by their style's name, as word processors name them.
    QString display = attribute(r, "display-name");
    // Without a display name the internal one serves, its encoded spaces turned back:
    // "Heading_20_2" becomes "Heading 2", then "heading 2", and the text from position 8 on gives
    // outline 2.
    if (display.isEmpty())
        display = QString(name).replace(QLatin1String("_20_"), QLatin1String(" "));
    display = display.toLower();
    if (display == QLatin1String("title")) s.title = true;
    // "heading one" yields 0 from toInt() and "heading 12" yields 12; both are out of range and
    // leave the outline unset.
    if (display.startsWith(QLatin1String("heading ")) && !s.outline)
        if (const int level = display.mid(8).toInt(); level >= 1 && level <= 10) s.outline = level;
    const int level = x.depth();
    while (x.nextWithin(level)) {
        // Attributes are matched by local name, on whichever element inside the style they stand;
        // one that is absent leaves its property unset, so that a parent's value can show through.
        for (const auto& a : r.attributes()) {
            const QStringView n = a.name(), v = a.value();
            // A weight is bold by name or from 600 up: 700 is, 500 is not. A font size counts only
            // in points, so a percentage leaves the size unset. For text-position, "super 58%" and
            // "33% 58%" give script 1, "sub 58%" and "-33% 58%" give 2, and "0% 100%" gives 0. A
            // background becomes a highlight only on text-properties, so a paragraph's own
            // background does not.
            if (n == QLatin1String("font-weight"))
                s.bold = v == QLatin1String("bold") || v.toInt() >= 600;
            else if (n == QLatin1String("font-style"))
                s.italic = v == QLatin1String("italic") || v == QLatin1String("oblique");
            else if (n == QLatin1String("text-underline-style"))
                s.underline = v != QLatin1String("none");
            else if (n == QLatin1String("text-line-through-style"))
                s.strike = v != QLatin1String("none");
            else if (n == QLatin1String("font-name") || n == QLatin1String("font-family"))
                s.font = v.toString().remove(u'\'').left(100);
            else if (n == QLatin1String("font-size") && v.endsWith(QLatin1String("pt")))
                s.points = std::clamp(lengthPoints(v), 1.0, 1638.0);
            else if (n == QLatin1String("text-position"))
                s.script = v.startsWith(QLatin1String("super")) ? 1
                           : v.startsWith(QLatin1String("sub")) ? 2
                           : v.startsWith(u'-')                 ? 2
                           : v.isEmpty() || v.startsWith(u'0')  ? 0
                                                                : 1;
            else if (n == QLatin1String("background-color") &&
                     r.name() == QLatin1String("text-properties"))
                s.highlight = v != QLatin1String("transparent") && v != QLatin1String("#ffffff")
                                  ? QColor(v.toString())
                                  : QColor();
            else if (n == QLatin1String("text-align"))
                s.align = v == QLatin1String("center")                               ? Align::Centre
                          : v == QLatin1String("end") || v == QLatin1String("right") ? Align::Right
                          : v == QLatin1String("justify") ? Align::Justify
                                                          : Align::Left;
            else if (n == QLatin1String("margin-left"))
                s.left = lengthPoints(v);
            else if (n == QLatin1String("text-indent"))
                s.firstLine = lengthPoints(v);
            else if (n == QLatin1String("break-before"))
                s.pageBreakBefore = v == QLatin1String("page");
        }
    }
    // A later style replaces an earlier one of the same name, so content.xml, read second, wins
    // over styles.xml. Once 20000 styles are held, further ones are dropped, and text that names
    // them goes without their formatting.
    if (styles_.size() < 20000 && (family.isEmpty() || family == QLatin1String("paragraph") ||
                                   family == QLatin1String("text")))
        styles_[name] = s;
}

void OdtReader::listStyle(XmlGuard& x) {
    auto& r = x.reader();
    const QString name = attribute(r, "name");
    const int level = x.depth();
    while (x.nextWithin(level)) {
        // Only number levels have a format; bullet and image levels are stored with an empty one,
        // which list() takes as not numbered.
        const QString format = r.name() == QLatin1String("list-level-style-number")
                                   ? attribute(r, "num-format")
                                   : QString();
        // A missing or unreadable level becomes 1, and levels above 10 fall on 10, the deepest
        // that list() looks up.
        if (r.name().startsWith(QLatin1String("list-level-style")) && numberedLevels_.size() < 5000)
            numberedLevels_[name][std::clamp(attribute(r, "level").toInt(), 1, 10)] = format;
    }
}

OdfStyle OdtReader::resolved(const QString& name) const {
    OdfStyle out;
    // Each style of the chain goes over the ones before it, so where two set the same property the
    // one later in the chain wins.
    for (const OdfStyle* s : styleChain(styles_, name, &OdfStyle::parent)) out.over(*s);
    return out;
}

// Reads the inline content of the element at `level` into p and returns at that element's end tag.
// Each span or link is a nested call with its own level and merged style, so the outer style is
// back in force when the call returns.
void OdtReader::spans(XmlGuard& x, int level, Paragraph& p, const OdfStyle& style, bool inNote) {
    auto& r = x.reader();
    const RunText runs(inNote);
    while (!x.atEnd()) {
        const auto t = x.next();
        // The end tag of the element at `level` takes the depth below it; end tags of a tab, a
        // bookmark or another child leave the depth at `level` or deeper, and reading goes on.
        if (t == QXmlStreamReader::EndElement && x.depth() < level) return;
        if (t == QXmlStreamReader::Characters) {
            // White space is collapsed as the format says.
            runs.add(p, r.text().toString().replace(u'\n', u' '), style);
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        const QStringView n = r.name();
        if (n == QLatin1String("span") || n == QLatin1String("a")) {
            if (n == QLatin1String("a") && !inNote) ++src_.losses.links;
            // Laid over a copy, so that a span changes only what its own style sets and keeps the
            // rest from around it.
            OdfStyle inner = style;
            inner.over(resolved(attribute(r, "style-name")));
            spans(x, x.depth(), p, inner, inNote);
        } else if (n == QLatin1String("s")) {
            // These spaces are meant to stay, so they bypass the collapsing in runs. Without a
            // count toInt() gives 0 and one space is added; c="3" adds three, and 100 is the most.
            p.addText(QString(std::clamp(attribute(r, "c").toInt(), 1, 100), u' '));
        } else if (n == QLatin1String("tab")) {
            p.addText(QStringLiteral("\t"));
        } else if (n == QLatin1String("line-break")) {
            p.addText(QString(QChar::LineSeparator));
        } else if (n == QLatin1String("note")) {
            Block body;
            const int noteLevel = x.depth();
            while (x.nextWithin(noteLevel)) {
                // Only the note's body is read. Its other children, such as the citation with the
                // note's number, are skipped so that they don't end up in the sentence.
                if (r.name() == QLatin1String("note-body"))
                    blocks(x, x.depth(), body, true);
                else
                    x.skip();
            }
            // The note is put in the running text where it was anchored: a note "See above" adds "
            // [See above]". An empty note adds nothing and is not counted.
            if (const QString note = joinedText(body); !note.isEmpty()) {
                p.addText(QStringLiteral(" [%1]").arg(note));
                ++src_.losses.footnotes;
            }
        } else if (n == QLatin1String("frame")) {
            if (!inNote) ++src_.losses.images;
            x.skip();
        } else if (n == QLatin1String("annotation")) {
            if (!inNote) ++src_.losses.comments;
            x.skip();
        } else if (n == QLatin1String("tracked-changes") || n == QLatin1String("note-citation")) {
            // Tracked changes hold deleted text, which must not come back into the paragraph.
            x.skip();
        }
        // Bookmarks, fields and the like: their text is read as it comes.
    }
}

void OdtReader::paragraph(XmlGuard& x, Block& out, bool inNote, int heading) {
    const QString styleName = attribute(x.reader(), "style-name");
    OdfStyle style = resolved(styleName);
    // A style may be named without being defined.
    style.title = style.title || styleName == QLatin1String("Title");
    Paragraph p;
    // A waiting label or number means this is the first paragraph of a list item. Both are cleared
    // before spans() runs, because a note inside the paragraph comes through this method too and
    // would otherwise take them. The item's later paragraphs find nothing waiting and get no
    // label.
    const bool listed = !pendingLabel_.isEmpty() || pendingNumber_ > 0;
    if (listed) {
        p.addText(pendingLabel_);
        p.number = pendingNumber_;
        pendingLabel_.clear();
        pendingNumber_ = 0;
        heading = 0;
    }
    spans(x, x.depth(), p, style, inNote);
    p.heading = heading;
    // An ordinary paragraph whose style has an outline level becomes a heading of that level; a
    // list item does not, whatever its style says.
    if (p.heading == 0 && !listed) p.heading = style.outline.value_or(0);
    p.title = style.title;
    style.layOut(p);
    out.push_back(std::move(p));
}

void OdtReader::list(XmlGuard& x, Block& out, bool inNote, QString styleName, int depth) {
    auto& r = x.reader();
    // An inner list without a style of its own goes on with the one around it, and `depth` then
    // picks the level within that style.
    if (const QString own = attribute(r, "style-name"); !own.isEmpty()) styleName = own;
    // An unknown style or level yields an empty format, so such a list is treated as bulleted.
    const QString format = numberedLevels_.value(styleName).value(std::min(depth, 10));
    const bool numbered = !format.isEmpty();
    // The top level of a list numbered 1., 2., ... is a numbered list in the
    // scene; letters, roman numbers and inner levels keep their numbers as text.
    const bool carried = numbered && depth == 1 && format == QLatin1String("1") && !inNote;
    if (numbered && !carried && !inNote) ++src_.losses.numberedLists;
    const int level = x.depth();
    int number = 0;
    // An item has no call of its own: the loop steps into it, and the paragraphs, headings and
    // lists it holds turn up here as the next elements. That is why the label has to wait in a
    // member until paragraph() fetches it.
    while (x.nextWithin(level)) {
        const QStringView n = r.name();
        // For the second item, a carried list sets pendingNumber_ to 2, another numbered list sets
        // the label "2." and a tab, and a bulleted one sets a bullet and a tab.
        if (n == QLatin1String("list-item") || n == QLatin1String("list-header")) {
            ++number;
            if (n == QLatin1String("list-item") && carried)
                pendingNumber_ = number;
            else if (n == QLatin1String("list-item"))
                pendingLabel_ =
                    (numbered ? QStringLiteral("%1.").arg(number) : QStringLiteral("\u2022")) +
                    u'\t';
        } else if (n == QLatin1String("list")) {
            list(x, out, inNote, styleName, depth + 1);
        } else if (n == QLatin1String("p")) {
            paragraph(x, out, inNote, 0);
        } else if (n == QLatin1String("h")) {
            // Numbered headings are list items too; they stay headings.
            pendingLabel_.clear();
            // With label and number cleared, paragraph() does not see a list item and keeps the
            // level passed to it.
            pendingNumber_ = 0;
            const QString lvl = attribute(r, "outline-level");
            paragraph(x, out, inNote, lvl.isEmpty() ? 1 : std::clamp(lvl.toInt(), 1, 10));
        } else {
            x.skip();
        }
    }
}

void OdtReader::table(XmlGuard& x, Block& out, bool inNote) {
    auto& r = x.reader();
    if (!inNote) ++src_.losses.tables;
    const int level = x.depth();
    while (x.nextWithin(level)) {
        // Groups such as header rows are not skipped but stepped into, so the rows inside them are
        // found as well.
        if (r.name() != QLatin1String("table-row")) continue;
        QStringList cells;
        const int rowLevel = x.depth();
        while (x.nextWithin(rowLevel)) {
            if (r.name() == QLatin1String("table-cell")) {
                // Each cell gets a block of its own, so blocks() does not send its paragraphs on
                // to the source. A table inside the cell becomes part of the cell's text.
                Block cell;
                blocks(x, x.depth(), cell, true);
                cells << joinedText(cell);
            } else {
                x.skip();
            }
        }
        // A row is one paragraph, its cells apart by tabs.
        Paragraph row;
        row.addText(cells.join(u'\t'));
        out.push_back(std::move(row));
    }
}

// Reads paragraphs, headings, lists and tables below `level` into out. An element that is neither
// known nor skipped is simply entered, and its children come up in the same loop.
void OdtReader::blocks(XmlGuard& x, int level, Block& out, bool inNote) {
    auto& r = x.reader();
    while (x.nextWithin(level)) {
        const QStringView n = r.name();
        if (n == QLatin1String("p")) {
            paragraph(x, out, inNote, 0);
        } else if (n == QLatin1String("h")) {
            const QString lvl = attribute(r, "outline-level");
            paragraph(x, out, inNote, lvl.isEmpty() ? 1 : std::clamp(lvl.toInt(), 1, 10));
        } else if (n == QLatin1String("list")) {
            list(x, out, inNote, {}, 1);
        } else if (n == QLatin1String("table")) {
            table(x, out, inNote);
        } else if (n == QLatin1String("frame")) {
            if (!inNote) ++src_.losses.images;
            x.skip();
        } else if (n == QLatin1String("tracked-changes") || n == QLatin1String("sequence-decls") ||
                   n == QLatin1String("forms") || n == QLatin1String("annotation")) {
            x.skip();
        }
        // Sections and the like hold paragraphs: read on.
        if (&out == body_) {
            // Compared by address, so only the document's own block is emptied here; notes and
            // cells keep theirs for joinedText(). A list or table is passed on when it has been
            // read to its end.
            for (Paragraph& p : out) src_.append(std::move(p));
            out.clear();
        }
    }
}

void OdtReader::read(const QByteArray& xml, const QString& part, bool content) {
    XmlGuard x(xml, part);
    auto& r = x.reader();
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement) continue;
        const QStringView n = r.name();
        if (n == QLatin1String("style") || n == QLatin1String("default-style")) {
            style(x, attribute(r, "family"));
        } else if (n == QLatin1String("list-style")) {
            listStyle(x);
        } else if (n == QLatin1String("master-styles")) {
            x.skip();  // headers and footers
        } else if (content && n == QLatin1String("text") &&
                   r.namespaceUri().contains(QLatin1String("office"))) {
            // The namespace test tells the element that holds the document's text from others with
            // the same local name. body_ points to this local block only while blocks() fills it,
            // and is reset before the block goes out of scope.
            Block body;
            body_ = &body;
            blocks(x, x.depth(), body, false);
            body_ = nullptr;
        }
    }
}

void OdtReader::meta(const QByteArray& xml) {
    XmlGuard x(xml, QCoreApplication::translate("Importer", "The document properties"));
    auto& r = x.reader();
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement) continue;
        // The initial creator is preferred whichever order the elements come in: it replaces a
        // creator already stored, while a creator is taken only when no author is known yet.
        if (r.name() == QLatin1String("title")) {
            src_.title = x.text().trimmed().left(200);
        } else if (r.name() == QLatin1String("initial-creator") ||
                   (r.name() == QLatin1String("creator") && src_.author.isEmpty())) {
            src_.author = x.text().trimmed().left(200);
        } else if (r.name() == QLatin1String("document-statistic")) {
            bool ok = false;
            const int words = attribute(r, "word-count").toInt(&ok);
            // A count that is missing, unreadable, too large for an int or not positive leaves
            // statedWords as it was.
            if (ok && words > 0) src_.statedWords = words;
        }
    }
}

}  // namespace

Source readOdt(const QString& path) {
    const QStringList parts = {QStringLiteral("content.xml"), QStringLiteral("styles.xml"),
                               QStringLiteral("meta.xml")};
    const std::map<QString, QByteArray> entries =
        unpack(path, parts, QCoreApplication::translate("Importer", "an ODT document"));
    Source src;
    src.fileName = path;
    src.format = QStringLiteral("ODT");
    OdtReader reader(src);
    // The styles go first, since paragraphs are resolved and handed to src while content.xml is
    // being read; styles that came later would have no effect on them.
    if (entries.count(parts[1]))
        reader.read(entries.at(parts[1]), QCoreApplication::translate("Importer", "The styles"),
                    false);
    reader.read(entries.at(parts[0]), QCoreApplication::translate("Importer", "The document"),
                true);
    if (entries.count(parts[2])) reader.meta(entries.at(parts[2]));
    return src;
}

}  // namespace importer
