// DOCX: word/document.xml with its styles, numbering and footnotes, streamed
// once through the guarded XML reader.

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <optional>

#include "formats/zip.h"
#include "import/readers.h"
#include "import/xmlguard.h"
#include "import/xmltext.h"

namespace importer {

namespace {

// Paragraph settings as one layer gives them, a style or a paragraph's own pPr. An unset optional
// means that the layer says nothing, so over() changes only what the upper layer names. numId and
// ilvl stay the file's raw numbers until finish() looks them up.
struct ParaProps : ParaLayout {
    std::optional<int> numId, ilvl;
    std::optional<QString> style;

    void over(const ParaProps& o) {
        ParaLayout::over(o);
        if (o.style) style = o.style;
        if (o.numId) numId = o.numId;
        if (o.ilvl) ilvl = o.ilvl;
    }
};

// One style as the file writes it, without what it inherits. resolved() adds the inherited part at
// each use, because a style may be based on one that comes later in the file.
struct Style {
    QString basedOn;
    ParaProps para;
    CharProps chars;
};

// Word's highlight names; invalid for "none" and names it does not know.
QColor highlightColor(const QString& name) {
    static const QHash<QString, QRgb> colours = {
        {QStringLiteral("yellow"), 0xffff00},    {QStringLiteral("green"), 0x00ff00},
        {QStringLiteral("cyan"), 0x00ffff},      {QStringLiteral("magenta"), 0xff00ff},
        {QStringLiteral("blue"), 0x0000ff},      {QStringLiteral("red"), 0xff0000},
        {QStringLiteral("darkBlue"), 0x000080},  {QStringLiteral("darkCyan"), 0x008080},
        {QStringLiteral("darkGreen"), 0x008000}, {QStringLiteral("darkMagenta"), 0x800080},
        {QStringLiteral("darkRed"), 0x800000},   {QStringLiteral("darkYellow"), 0x808000},
        {QStringLiteral("darkGray"), 0x808080},  {QStringLiteral("lightGray"), 0xc0c0c0},
        {QStringLiteral("black"), 0x000000},     {QStringLiteral("white"), 0xffffff},
    };
    const auto it = colours.find(name);
    // QColor ignores the alpha byte of a QRgb, so 0xffff00 becomes opaque yellow although its top
    // byte is zero. readCharProps() lets a shading take the place of an invalid colour.
    return it == colours.end() ? QColor() : QColor(QRgb(*it));
}

// One level of a list pattern. The defaults matter: a list whose numId or level has no definition
// gets a default Level from the lookups in finish(), and so is shown with a bullet.
struct Level {
    QString format = QStringLiteral("bullet");
    QString text;
    int start = 1;
};

// Takes the largest value that still fits, again and again. This works because the table runs
// downwards and holds the subtractive pairs: 1994 gives m, cm, xc, iv, so "mcmxciv". The clamp
// turns zero and negative numbers into "i" and bounds the length of the result.
QString roman(int n, bool upper) {
    static const std::pair<int, const char*> table[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString out;
    n = std::clamp(n, 1, 3999);
    for (const auto& [value, digits] : table)
        while (n >= value) {
            out += QLatin1String(digits);
            n -= value;
        }
    return upper ? out.toUpper() : out;
}

// Repeats one letter after z instead of counting in two digits: 26 is "z", 27 is "aa", 28 is "bb",
// and 53 gives (53 - 1) / 26 + 1 = 3 times "a". Numbers below 1 count as 1.
QString letters(int n, bool upper) {
    n = std::max(n, 1);
    const QChar c(char16_t((upper ? u'A' : u'a') + (n - 1) % 26));
    return QString((n - 1) / 26 + 1, c);
}

}  // namespace

// The number text of one list item as its level's pattern gives it.
QString listLabel(const QString& format, int number) {
    if (format == QLatin1String("lowerLetter")) return letters(number, false);
    if (format == QLatin1String("upperLetter")) return letters(number, true);
    if (format == QLatin1String("lowerRoman")) return roman(number, false);
    if (format == QLatin1String("upperRoman")) return roman(number, true);
    // Formats with no case of their own fall back to plain digits, so an unfamiliar format still
    // shows the item's position.
    return QString::number(number);
}

namespace {

class DocxReader {
public:
    explicit DocxReader(Source& source) : src_(source) {}

    void styles(const QByteArray& xml);
    void numbering(const QByteArray& xml);
    void notes(const QByteArray& xml, const QString& part);
    void document(const QByteArray& xml);

private:
    using Block = std::vector<Paragraph>;
    // Looks for a part of the namespace URI that the transitional and the strict form of the
    // format share, so files of both kinds are read. Prefixes are not compared, since a file may
    // choose its own.
    static bool isW(QXmlStreamReader& r) {
        return r.namespaceUri().contains(QLatin1String("wordprocessingml"));
    }
    static QString val(QXmlStreamReader& r) { return attribute(r, "val"); }
    // A switch element without a value means on, as in a bare b element. "none" is there for
    // underlining, whose value names a line style: "single" counts as on, "none" as off.
    static bool onOff(QXmlStreamReader& r) {
        const QString v = val(r);
        return v.isEmpty() || (v != QLatin1String("0") && v != QLatin1String("false") &&
                               v != QLatin1String("off") && v != QLatin1String("none"));
    }

    void readParaProps(XmlGuard& x, ParaProps& p, CharProps* marks);
    void readCharProps(XmlGuard& x, CharProps& c);
    // Reads block content (paragraphs, tables) until the end of the element
    // at `level`.
    void blocks(XmlGuard& x, int level, Block& out, bool inNote);
    void paragraph(XmlGuard& x, Block& out, bool inNote);
    void table(XmlGuard& x, Block& out, bool inNote);
    Style resolved(const QString& id) const;
    void finish(Paragraph& p, const ParaProps& props, bool inNote);

    Source& src_;
    // The document's own block: paragraphs go on to the source as they come,
    // so that its bounds stop a hostile file early.
    Block* body_ = nullptr;
    QHash<QString, Style> styles_;
    QHash<QString, int> headingStyles_;  // style id -> level, by name
    QString defaultParaStyle_;
    CharProps docDefaults_;
    QHash<QString, QHash<int, Level>> abstract_;
    QHash<int, QString> numToAbstract_;
    // For each numId, the last number given at each of the ten levels; 0 means that the level has
    // not begun or was reset by an item above it. The ilvl clamp to 0..9 in readParaProps() keeps
    // the index inside the array.
    QHash<int, std::array<int, 10>> counters_;
    QSet<int> numberedSeen_;
    QHash<QString, QString> notes_;  // "f12", "e3" -> text
};

// Fills in only what the element names and leaves the rest of `c` unset, so the result can be laid
// over a style. The loop also goes down into nested elements, which is why styles() can call it on
// rPrDefault, whose settings sit one level deeper in an rPr.
void DocxReader::readCharProps(XmlGuard& x, CharProps& c) {
    const int level = x.depth();
    auto& r = x.reader();
    while (x.nextWithin(level)) {
        if (!isW(r)) continue;
        const QStringView n = r.name();
        if (n == QLatin1String("b"))
            c.bold = onOff(r);
        else if (n == QLatin1String("i"))
            c.italic = onOff(r);
        else if (n == QLatin1String("u"))
            c.underline = onOff(r);
        else if (n == QLatin1String("strike") || n == QLatin1String("dstrike"))
            c.strike = onOff(r);
        else if (n == QLatin1String("rFonts")) {
            // A run may name a font for each range of characters. The one for ASCII is taken, then
            // the one for other Latin text; if both are missing, the font of the layer below
            // stays.
            QString f = attribute(r, "ascii");
            if (f.isEmpty()) f = attribute(r, "hAnsi");
            if (!f.isEmpty()) c.font = f.left(100);
        } else if (n == QLatin1String("sz")) {
            // Sizes are in half points: 24 gives 12 points. A value outside 2..3276, or text that
            // is not a number and so reads as 0, leaves the size unset.
            const int half = val(r).toInt();
            if (half >= 2 && half <= 3276) c.points = half / 2.0;
        } else if (n == QLatin1String("vertAlign")) {
            // The values 0, 1 and 2 mean baseline, superscript and subscript, and fillDocument()
            // reads them the same way. 0 is stored rather than left unset, so that a run can undo
            // what its style sets.
            const QString v = val(r);
            c.script = v == QLatin1String("superscript") ? 1
                       : v == QLatin1String("subscript") ? 2
                                                         : 0;
        } else if (n == QLatin1String("position")) {
            // Raised or lowered by some half points, as LibreOffice writes
            // superscript and subscript.
            const int by = val(r).toInt();
            c.script = by > 0 ? 1 : by < 0 ? 2 : 0;
        } else if (n == QLatin1String("highlight")) {
            c.highlight = highlightColor(val(r));
        } else if (n == QLatin1String("shd")) {
            // Shading under a highlight is hidden by it.
            const QString fill = attribute(r, "fill").toLower();
            // A fill of "auto" is not six characters long and so gives an invalid colour, as white
            // does: neither is worth marking in the text. The invalid colour is still stored, and
            // so clears a highlight that comes from a style.
            if (!c.highlight || !c.highlight->isValid())
                c.highlight = fill.size() == 6 && fill != QLatin1String("ffffff")
                                  ? QColor(u'#' + fill)
                                  : QColor();
        }
    }
}

void DocxReader::readParaProps(XmlGuard& x, ParaProps& p, CharProps* marks) {
    const int level = x.depth();
    auto& r = x.reader();
    while (x.nextWithin(level)) {
        if (!isW(r)) continue;
        const QStringView n = r.name();
        if (n == QLatin1String("rPr")) {
            // An rPr inside a pPr formats the paragraph mark, not the text. With a null `marks` it
            // goes into a throwaway object, which moves the reader past it without touching the
            // runs.
            CharProps ignored;
            readCharProps(x, marks ? *marks : ignored);
        } else if (n == QLatin1String("jc")) {
            // Any other value, "start" and "left" among them, sets left alignment explicitly
            // instead of leaving it unset, so that a paragraph can undo the centring of its style.
            const QString v = val(r);
            if (v == QLatin1String("center"))
                p.align = Align::Centre;
            else if (v == QLatin1String("right") || v == QLatin1String("end"))
                p.align = Align::Right;
            else if (v == QLatin1String("both") || v == QLatin1String("distribute"))
                p.align = Align::Justify;
            else
                p.align = Align::Left;
        } else if (n == QLatin1String("ind")) {
            // Indents are in twentieths of a point: 720 gives 36 points. The limit of 31680 is
            // 1584 points, or 22 inches. "start" is the newer name of "left" and counts only when
            // "left" is missing.
            QString left = attribute(r, "left");
            if (left.isEmpty()) left = attribute(r, "start");
            if (!left.isEmpty()) p.left = std::clamp(left.toInt(), -31680, 31680) / 20.0;
            // A hanging indent wins over a first-line indent and is stored as a negative one:
            // hanging 360 gives a first line of -18 points.
            const QString first = attribute(r, "firstLine"), hanging = attribute(r, "hanging");
            if (!hanging.isEmpty())
                p.firstLine = -std::clamp(hanging.toInt(), 0, 31680) / 20.0;
            else if (!first.isEmpty())
                p.firstLine = std::clamp(first.toInt(), 0, 31680) / 20.0;
        } else if (n == QLatin1String("outlineLvl")) {
            const int v = val(r).toInt();
            // The file counts outline levels from 0 and the heading levels here count from 1, so 0
            // becomes 1 and 8 becomes 9. Other values become 0, plain body text, which also
            // overrides a level that comes from the style.
            p.outline = v >= 0 && v < 9 ? v + 1 : 0;
        } else if (n == QLatin1String("pageBreakBefore")) {
            p.pageBreakBefore = onOff(r);
        } else if (n == QLatin1String("pStyle")) {
            // The style goes underneath what was already read: its settings are taken first and
            // those in `p` laid over them. Direct settings therefore win wherever pStyle stands
            // among its siblings.
            ParaProps s = resolved(val(r)).para;
            s.over(p);
            p = s;
            p.style = val(r);
        } else if (n == QLatin1String("numId")) {
            // The number is kept even when it is 0. That is how a paragraph leaves a list its
            // style puts it in: the 0 replaces the style's numId, and finish() gives no label for
            // it.
            p.numId = val(r).toInt();
        } else if (n == QLatin1String("ilvl")) {
            p.ilvl = std::clamp(val(r).toInt(), 0, 9);
        }
    }
}

// Lays the styles of the basedOn chain over each other, so the chain has to come with the base
// first and `id` last. A level found through the style's name is set at the end and beats any
// outlineLvl. The name is looked up for `id` alone: a style based on a heading takes its level
// only from an inherited outlineLvl.
Style DocxReader::resolved(const QString& id) const {
    Style out;
    for (const Style* s : styleChain(styles_, id, &Style::basedOn)) {
        out.para.over(s->para);
        out.chars.over(s->chars);
    }
    if (const auto h = headingStyles_.find(id); h != headingStyles_.end()) out.para.outline = *h;
    return out;
}

void DocxReader::styles(const QByteArray& xml) {
    XmlGuard x(xml, QCoreApplication::translate("Importer", "The styles"));
    auto& r = x.reader();
    QString id;
    // One flat pass: `id` remembers the style whose children are being read. A style element opens
    // an entry, and the branches further down fill it.
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement || !isW(r)) continue;
        const QStringView n = r.name();
        if (n == QLatin1String("style")) {
            id = attribute(r, "styleId");
            if (attribute(r, "type") == QLatin1String("paragraph") &&
                attribute(r, "default") == QLatin1String("1"))
                defaultParaStyle_ = id;
            // The limit bounds the memory a file can claim. A style beyond it gets no entry, so
            // the contains() check below passes over its children, and operator[] in the later
            // branches never adds an entry.
            if (styles_.size() < 5000) styles_[id];
        } else if (n == QLatin1String("rPrDefault")) {
            id.clear();
            readCharProps(x, docDefaults_);
        } else if (!styles_.contains(id)) {
            continue;
        } else if (n == QLatin1String("name")) {
            // Built-in styles are told by name, because the id may be anything. "heading 2" leaves
            // "2" after its first eight characters and gives level 2; "heading 10" or "heading x"
            // is not taken as a heading.
            const QString name = val(r).toLower();
            if (name == QLatin1String("title")) styles_[id].para.title = true;
            if (name.startsWith(QLatin1String("heading ")))
                if (const int level = name.mid(8).toInt(); level >= 1 && level <= 9)
                    headingStyles_[id] = level;
        } else if (n == QLatin1String("basedOn")) {
            styles_[id].basedOn = val(r);
        } else if (n == QLatin1String("pPr")) {
            readParaProps(x, styles_[id].para, nullptr);
        } else if (n == QLatin1String("rPr")) {
            readCharProps(x, styles_[id].chars);
        }
    }
}

// Fills two tables that finish() follows one after the other: numId to abstract id, then abstract
// id and level to the pattern. A negative numId means that the pass is inside an abstractNum.
// After a num element the level branches are off, so level settings inside a num do not change a
// pattern that other lists may share.
void DocxReader::numbering(const QByteArray& xml) {
    XmlGuard x(xml, QCoreApplication::translate("Importer", "The list numbering"));
    auto& r = x.reader();
    QString abstractId;
    int lvl = 0, numId = -1;
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement || !isW(r)) continue;
        const QStringView n = r.name();
        if (n == QLatin1String("abstractNum")) {
            abstractId = attribute(r, "abstractNumId");
            numId = -1;
        } else if (n == QLatin1String("lvl")) {
            lvl = std::clamp(attribute(r, "ilvl").toInt(), 0, 9);
        } else if (n == QLatin1String("numFmt") && numId < 0) {
            abstractId.size() < 20 ? void(abstract_[abstractId][lvl].format = val(r)) : void();
        } else if (n == QLatin1String("lvlText") && numId < 0) {
            abstract_[abstractId][lvl].text = val(r).left(40);
        } else if (n == QLatin1String("start") && numId < 0) {
            abstract_[abstractId][lvl].start = std::clamp(val(r).toInt(), 0, 100000);
        } else if (n == QLatin1String("num")) {
            numId = attribute(r, "numId").toInt();
        } else if (n == QLatin1String("abstractNumId") && numId >= 0) {
            numToAbstract_[numId] = val(r);
        }
    }
}

void DocxReader::notes(const QByteArray& xml, const QString& part) {
    XmlGuard x(xml, part);
    auto& r = x.reader();
    const QChar kind = part.contains(QLatin1String("endnote")) ? u'e' : u'f';
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement || !isW(r)) continue;
        if (r.name() != QLatin1String("footnote") && r.name() != QLatin1String("endnote")) continue;
        const QString id = attribute(r, "id");
        const QString type = attribute(r, "type");
        Block body;
        // The body is read before the type is looked at, so the reader moves past the whole note
        // either way. Notes of a special type, such as the separator line, are then dropped.
        blocks(x, x.depth(), body, true);
        if (!type.isEmpty() && type != QLatin1String("normal")) continue;
        notes_[kind + id] = joinedText(body);
    }
}

// Gives a paragraph its layout and, for a list item, its label. It must run once the runs are in
// place, since the label goes in front of them, and in document order, since it moves the counters
// on.
void DocxReader::finish(Paragraph& p, const ParaProps& props, bool inNote) {
    props.layOut(p);
    p.heading = props.outline.value_or(0);
    p.title = props.title;
    if (inNote || !props.numId || *props.numId <= 0) return;
    // Lists come as text: the label in front of the item.
    const int numId = *props.numId, ilvl = props.ilvl.value_or(0);
    const Level level = abstract_.value(numToAbstract_.value(numId)).value(ilvl);
    QString label;
    if (level.format == QLatin1String("bullet")) {
        label = QStringLiteral("\u2022");
    } else if (level.format != QLatin1String("none")) {
        auto& c = counters_[numId];
        // An item restarts the levels below it: after 1, 1.1, 1.2 and 2, the next inner item is
        // 2.1 again. Levels above keep their numbers, because the label may quote them.
        for (int i = ilvl + 1; i < 10; ++i) c[size_t(i)] = 0;
        c[size_t(ilvl)] = c[size_t(ilvl)] == 0 ? level.start : c[size_t(ilvl)] + 1;
        // The top level of a list numbered 1., 2., ... is a numbered list in
        // the scene; letters, roman numbers and inner levels stay as text.
        if (ilvl == 0 && level.format == QLatin1String("decimal")) {
            // fillDocument() starts a new list at number 1 and goes on with the current one at
            // higher numbers. A list item is not a heading, even if its style has an outline
            // level.
            p.number = std::max(c[0], 1);
            p.heading = 0;
            return;
        }
        label = level.text.isEmpty() ? QStringLiteral("%1.").arg(ilvl + 1) : level.text;
        const auto levels = abstract_.value(numToAbstract_.value(numId));
        // Each placeholder is filled in its own level's format. With a lowerLetter level at 2 and
        // a decimal level below it at 1, the pattern "%1.%2" becomes "b.1".
        for (int i = 0; i <= ilvl; ++i)
            label.replace(QStringLiteral("%%1").arg(i + 1),
                          listLabel(levels.value(i).format, std::max(c[size_t(i)], 1)));
        // The loss is counted once for each list, not for each item.
        if (!numberedSeen_.contains(numId) && numberedSeen_.size() < 100000) {
            numberedSeen_.insert(numId);
            ++src_.losses.numberedLists;
        }
    }
    if (label.isEmpty()) return;
    // The label copies the format of the item's first run, so it appears in the same font and size
    // as the text after it.
    Run r = p.runs.empty() ? Run() : p.runs.front();
    r.text = label + u'\t';
    p.runs.insert(p.runs.begin(), r);
    p.heading = 0;
}

// Reads one paragraph in a single pass. `props` begins with the default style, and `base` is the
// character format of the paragraph's style over the document defaults. Each run starts from
// `base` and adds its own rPr. A page break in the middle makes more than one Paragraph, so
// callers must not count on one.
void DocxReader::paragraph(XmlGuard& x, Block& out, bool inNote) {
    auto& r = x.reader();
    const int level = x.depth();
    ParaProps props = resolved(defaultParaStyle_).para;
    props.style = defaultParaStyle_;
    CharProps base;
    const auto setBase = [&] {
        base = docDefaults_;
        base.over(resolved(props.style.value_or(QString())).chars);
    };
    setBase();
    Paragraph p;
    CharProps run = base;
    int runLevel = -1;
    const RunText runs(inNote);
    const auto add = [&](const QString& text) { runs.add(p, text, run); };
    while (!x.atEnd()) {
        const auto t = x.next();
        if (t == QXmlStreamReader::EndElement) {
            if (x.depth() < level) break;
            // Depth tells when a run ends: for a run at depth 5, the end of a child leaves depth
            // 5, while the run's own end leaves 4. From then on an rPr no longer changes the
            // current run format.
            if (x.depth() < runLevel) runLevel = -1;
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        if (!isW(r)) {
            // Drawings, math, embedded objects: the text around them stays.
            if (r.name() == QLatin1String("AlternateContent") && !inNote) ++src_.losses.images;
            x.skip();
            continue;
        }
        const QStringView n = r.name();
        if (n == QLatin1String("pPr") && runLevel < 0) {
            ParaProps direct;
            readParaProps(x, direct, nullptr);
            // The paragraph may have named another style, so the character base is worked out
            // again; otherwise its runs would keep the default style's font.
            props.over(direct);
            setBase();
        } else if (n == QLatin1String("r")) {
            runLevel = x.depth();
            run = base;
        } else if (n == QLatin1String("rPr")) {
            CharProps direct;
            readCharProps(x, direct);
            if (runLevel >= 0) run.over(direct);
        } else if (n == QLatin1String("rStyle")) {
            run.over(resolved(val(r)).chars);
        } else if (n == QLatin1String("t")) {
            add(x.text());
        } else if (n == QLatin1String("tab") || n == QLatin1String("ptab")) {
            add(QStringLiteral("\t"));
        } else if (n == QLatin1String("br") || n == QLatin1String("cr")) {
            if (attribute(r, "type") != QLatin1String("page")) {
                // A break before any text moves the whole paragraph to the new page. Splitting
                // here would leave an empty paragraph behind on the old one.
                add(QString(QChar::LineSeparator));
            } else if (p.text().trimmed().isEmpty()) {
                p.pageBreakBefore = true;
            } else {
                // The rest of the paragraph starts the new page.
                finish(p, props, inNote);
                out.push_back(std::move(p));
                p = Paragraph();
                p.pageBreakBefore = true;
            }
        } else if (n == QLatin1String("noBreakHyphen")) {
            add(QStringLiteral("\u2011"));
        } else if (n == QLatin1String("footnoteReference") ||
                   n == QLatin1String("endnoteReference")) {
            const QChar kind = n.startsWith(u'e') ? u'e' : u'f';
            // The note's text goes into the line where its mark stands, so notes() must have run
            // before. A reference without a stored note, or with an empty one, adds nothing and is
            // not counted.
            const QString note = notes_.value(kind + attribute(r, "id"));
            if (!note.isEmpty()) {
                add(QStringLiteral(" [%1]").arg(note));
                ++src_.losses.footnotes;
            }
        } else if (n == QLatin1String("commentReference")) {
            if (!inNote) ++src_.losses.comments;
        } else if (n == QLatin1String("drawing") || n == QLatin1String("pict") ||
                   n == QLatin1String("object")) {
            if (!inNote) ++src_.losses.images;
            x.skip();
        } else if (n == QLatin1String("del") || n == QLatin1String("instrText") ||
                   n == QLatin1String("delText") || n == QLatin1String("footnoteRef") ||
                   n == QLatin1String("endnoteRef")) {
            // Tracked deletions and field codes are not part of the text as it reads; the visible
            // result of a field comes in ordinary runs. The footnoteRef and endnoteRef marks only
            // repeat a note's number inside the note itself.
            x.skip();
        } else if (n == QLatin1String("hyperlink")) {
            if (!attribute(r, "id").isEmpty() && !inNote) ++src_.losses.links;
        }
        // Anything else (ins, smartTag, sdt, fldSimple, bookmarks) wraps
        // runs that are read as they come.
    }
    finish(p, props, inNote);
    out.push_back(std::move(p));
}

void DocxReader::table(XmlGuard& x, Block& out, bool inNote) {
    auto& r = x.reader();
    const int level = x.depth();
    if (!inNote) ++src_.losses.tables;
    QStringList cells;
    while (!x.atEnd()) {
        const auto t = x.next();
        if (t == QXmlStreamReader::EndElement) {
            if (x.depth() < level) return;
            // Only this table's own rows arrive here, since blocks() reads each cell to its end,
            // with any table nested in it.
            if (isW(r) && r.name() == QLatin1String("tr")) {
                // A row is one paragraph, its cells apart by tabs.
                Paragraph row;
                row.addText(cells.join(u'\t'));
                out.push_back(std::move(row));
                cells.clear();
            }
            continue;
        }
        if (t != QXmlStreamReader::StartElement || !isW(r)) continue;
        if (r.name() == QLatin1String("tc")) {
            Block cell;
            // Cells are read as notes are: lists get no labels, and pictures or inner tables are
            // not counted again, as the outer table is already one loss.
            blocks(x, x.depth(), cell, true);
            cells << joinedText(cell);
        } else if (r.name() != QLatin1String("tr")) {
            x.skip();
        }
    }
}

void DocxReader::blocks(XmlGuard& x, int level, Block& out, bool inNote) {
    auto& r = x.reader();
    while (x.nextWithin(level)) {
        if (!isW(r)) {
            x.skip();
        } else if (r.name() == QLatin1String("p")) {
            paragraph(x, out, inNote);
        } else if (r.name() == QLatin1String("tbl")) {
            table(x, out, inNote);
        } else if (r.name() == QLatin1String("sectPr") || r.name() == QLatin1String("sdtPr")) {
            x.skip();
        }
        // sdt, sdtContent, customXml and the like hold paragraphs: read on.
        if (&out == body_) {
            for (Paragraph& p : out) src_.append(std::move(p));
            out.clear();
        }
    }
}

void DocxReader::document(const QByteArray& xml) {
    XmlGuard x(xml, QCoreApplication::translate("Importer", "The document"));
    auto& r = x.reader();
    while (!x.atEnd()) {
        if (x.next() != QXmlStreamReader::StartElement) continue;
        if (isW(r) && r.name() == QLatin1String("body")) {
            Block body;
            body_ = &body;
            blocks(x, x.depth(), body, false);
            body_ = nullptr;
        }
    }
}

// The title, author and word count the word processor recorded.
void properties(const QByteArray& core, const QByteArray& app, Source& src) {
    if (!core.isEmpty()) {
        XmlGuard x(core, QCoreApplication::translate("Importer", "The document properties"));
        auto& r = x.reader();
        while (!x.atEnd())
            if (x.next() == QXmlStreamReader::StartElement) {
                if (r.name() == QLatin1String("title"))
                    src.title = x.text().trimmed().left(200);
                else if (r.name() == QLatin1String("creator"))
                    src.author = x.text().trimmed().left(200);
            }
    }
    if (!app.isEmpty()) {
        XmlGuard x(app, QCoreApplication::translate("Importer", "The document statistics"));
        auto& r = x.reader();
        while (!x.atEnd())
            if (x.next() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Words")) {
                bool ok = false;
                // A missing, unreadable or zero count leaves statedWords alone. plan() takes a
                // negative value as "not stated".
                const int words = x.text().trimmed().toInt(&ok);
                if (ok && words > 0) src.statedWords = words;
            }
    }
}

}  // namespace

Source readDocx(const QString& path) {
    // The order is fixed: part() takes an index into this list, and unpack() insists on the first
    // entry alone. The other parts may be missing; they then come back empty and are passed over.
    const QStringList parts = {
        QStringLiteral("word/document.xml"),  QStringLiteral("word/styles.xml"),
        QStringLiteral("word/numbering.xml"), QStringLiteral("word/footnotes.xml"),
        QStringLiteral("word/endnotes.xml"),  QStringLiteral("docProps/core.xml"),
        QStringLiteral("docProps/app.xml")};
    const std::map<QString, QByteArray> entries =
        unpack(path, parts, QCoreApplication::translate("Importer", "a DOCX document"));
    const auto part = [&](int i) {
        const auto it = entries.find(parts[i]);
        return it == entries.end() ? QByteArray() : it->second;
    };
    Source src;
    src.fileName = path;
    src.format = QStringLiteral("DOCX");
    // The reader keeps a reference to `src` and fills it while it reads. Styles, numbering and
    // notes must be loaded before document(), which looks them up as each paragraph comes and does
    // not go back.
    DocxReader reader(src);
    if (!part(1).isEmpty()) reader.styles(part(1));
    if (!part(2).isEmpty()) reader.numbering(part(2));
    if (!part(3).isEmpty())
        reader.notes(part(3), QCoreApplication::translate("Importer", "The footnotes"));
    if (!part(4).isEmpty())
        reader.notes(part(4), QCoreApplication::translate("Importer", "The endnotes"));
    reader.document(part(0));
    properties(part(5), part(6), src);
    return src;
}

}  // namespace importer
