// The text a reader copies out of our PDFs. Qt's PDF engine writes each
// font's ToUnicode map by looking up, for every glyph it drew, the lowest
// code point below U+10000 that the font draws with that glyph. So a glyph
// shared by an ideograph and its Kangxi radical copies as the radical
// (而 as U+2F7D), the space glyph that a font also gives the tab copies as a
// tab, a ligature copies as its compatibility character (U+FB01 for "fi"),
// and glyphs of characters beyond U+FFFF (emoji, mathematical letters) get
// no entry at all and copy as nothing. We know the text we drew, so we put
// right what the map got wrong: a character the book does not hold becomes
// the one of the book it stands for, and the glyphs without an entry get the
// book's characters beyond U+FFFF that their font draws, in the order they
// first appear (the order the engine met their glyphs).

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <map>

#include "export/writers.h"

namespace exporter {

namespace {

using TextMap = std::map<int, QString>;  // glyph (CID) -> the text it stands for

QString fromHex(QByteArrayView hex) {
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(QByteArray(hex.data() + i, 4).toUInt(nullptr, 16)));
    return text;
}

QByteArray toHex(const QString& text) {
    QByteArray hex;
    for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
    return hex.toUpper();
}

// The <…> tokens and brackets of a CMap's bfrange and bfchar sections.
TextMap parseMap(const QByteArray& cmap, bool* ok) {
    TextMap map;
    *ok = true;
    qsizetype at = 0;
    while ((at = cmap.indexOf("beginbf", at)) >= 0) {
        const bool range = cmap.mid(at, 12) == "beginbfrange";
        const qsizetype end = cmap.indexOf(range ? "endbfrange" : "endbfchar", at);
        if (end < 0) break;
        QList<QByteArray> tokens;
        for (qsizetype i = cmap.indexOf('\n', at); i >= 0 && i < end; ++i) {
            if (cmap[i] == '[' || cmap[i] == ']') {
                tokens << QByteArray(1, cmap[i]);
            } else if (cmap[i] == '<') {
                const qsizetype close = cmap.indexOf('>', i);
                if (close < 0 || close > end) break;
                tokens << cmap.mid(i + 1, close - i - 1);
                i = close;
            }
        }
        qsizetype t = 0;
        while (t < tokens.size()) {
            if (!range) {
                if (t + 1 >= tokens.size()) break;
                map[tokens[t].toInt(nullptr, 16)] = fromHex(tokens[t + 1]);
                t += 2;
                continue;
            }
            if (t + 2 >= tokens.size()) break;
            const int lo = tokens[t].toInt(nullptr, 16);
            const int hi = tokens[t + 1].toInt(nullptr, 16);
            if (hi < lo || hi - lo > 0xFFFF) {
                *ok = false;
                return map;
            }
            if (tokens[t + 2] == "[") {
                t += 3;
                for (int cid = lo; t < tokens.size() && tokens[t] != "]"; ++t, ++cid)
                    map[cid] = fromHex(tokens[t]);
                ++t;
            } else {
                QString first = fromHex(tokens[t + 2]);
                for (int cid = lo; cid <= hi; ++cid) {
                    map[cid] = first;
                    if (!first.isEmpty())
                        first.back() = QChar(char16_t(first.back().unicode() + 1));
                }
                t += 3;
            }
        }
        at = end;
    }
    return map;
}

QByteArray writeMap(const TextMap& map) {
    QByteArray out =
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n"
        "<0000> <FFFF>\nendcodespacerange\n";
    auto it = map.begin();
    while (it != map.end()) {
        QByteArray chunk;
        int n = 0;
        // A CMap section holds at most 100 entries.
        for (; it != map.end() && n < 100; ++it, ++n)
            chunk += '<' + QByteArray::number(it->first, 16).rightJustified(4, '0').toUpper() +
                     "> <" + (it->second.isEmpty() ? QByteArray("0000") : toHex(it->second)) +
                     ">\n";
        out += QByteArray::number(n) + " beginbfchar\n" + chunk + "endbfchar\n";
    }
    out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return out;
}

// The highest CID a descendant font's /W array gives a width for.
int lastGlyph(const QByteArray& pdf, qint64 descendant) {
    const qsizetype at = pdf.indexOf('\n' + QByteArray::number(descendant) + " 0 obj\n");
    const qsizetype w = at < 0 ? -1 : pdf.indexOf("/W [", at);
    const qsizetype end = w < 0 ? -1 : pdf.indexOf("endobj", at);
    if (w < 0 || end < 0 || w > end) return -1;
    int last = -1;
    QList<double> numbers;
    int depth = 0;
    int start = 0;
    int inList = 0;
    for (qsizetype i = w + 4; i < end; ++i) {
        const char c = pdf[i];
        if (c == '[') {
            ++depth;
            start = numbers.isEmpty() ? 0 : int(numbers.back());
            numbers.clear();
            inList = 0;
        } else if (c == ']') {
            if (depth == 0) break;
            --depth;
            last = std::max(last, start + inList - 1);
            numbers.clear();
        } else if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            qsizetype j = i;
            while (j < end && ((pdf[j] >= '0' && pdf[j] <= '9') || pdf[j] == '.' || pdf[j] == '-'))
                ++j;
            if (depth == 1) {
                ++inList;
            } else {
                numbers << pdf.mid(i, j - i).toDouble();
                // "first last width"
                if (numbers.size() == 3) {
                    last = std::max(last, int(numbers[1]));
                    numbers.clear();
                }
            }
            i = j - 1;
        }
    }
    return last;
}

// Whether the font the PDF names ("DejaVuMathTeXGyre-Regular") draws `c`;
// false when no installed family has that name.
bool fontDraws(const QByteArray& baseFont, char32_t c) {
    static std::map<QString, QString> byCompactName;
    if (byCompactName.empty())
        for (const QString& family : QFontDatabase::families())
            byCompactName[QString(family).remove(u' ')] = family;
    const QString name = QString::fromLatin1(baseFont.mid(baseFont.indexOf('+') + 1));
    const auto it = byCompactName.find(name.section(u'-', 0, 0));
    if (it == byCompactName.end()) return false;
    return QRawFont::fromFont(QFont(it->second)).supportsCharacter(c);
}

}  // namespace

QList<std::pair<qint64, QByteArray>> correctedTextMaps(const QByteArray& pdf, const Book& book) {
    QList<std::pair<qint64, QByteArray>> fixes;
    QString text = book.title;
    for (const Paragraph& p : book.titlePage) text += p.text();
    for (const BookChapter& c : book.chapters)
        for (const Paragraph& p : c.paragraphs) text += p.text();
    QSet<char32_t> inBook;
    QList<char32_t> astral;  // beyond U+FFFF, in the order they first appear
    for (const char32_t c : text.toUcs4()) {
        if (inBook.contains(c)) continue;
        inBook.insert(c);
        if (c > 0xFFFF) astral << c;
    }
    const auto holds = [&inBook](const QString& s) {
        for (const char32_t c : s.toUcs4())
            if (!inBook.contains(c)) return false;
        return !s.isEmpty();
    };

    qsizetype at = 0;
    while ((at = pdf.indexOf("/ToUnicode ", at)) >= 0) {
        const qsizetype dictAt = pdf.lastIndexOf("/Subtype /Type0", at);
        const qsizetype baseAt = pdf.indexOf("/BaseFont /", dictAt);
        const qsizetype descAt = pdf.indexOf("/DescendantFonts [", dictAt);
        at += 11;
        if (dictAt < 0 || baseAt < 0 || descAt < 0 || baseAt > at || descAt > at) continue;
        const qint64 mapObject = pdf.mid(at, pdf.indexOf(' ', at) - at).toLongLong();
        const QByteArray baseFont =
            pdf.mid(baseAt + 11, pdf.indexOf('\n', baseAt) - baseAt - 11).trimmed();
        const qint64 descendant =
            pdf.mid(descAt + 18, pdf.indexOf(' ', descAt + 18) - descAt - 18).toLongLong();
        const QByteArray head = '\n' + QByteArray::number(mapObject) + " 0 obj\n<< /Length ";
        const qsizetype objAt = pdf.indexOf(head);
        if (objAt < 0) continue;
        const qsizetype lengthAt = objAt + head.size();
        const qsizetype dictEnd = pdf.indexOf(">>", lengthAt);
        const qsizetype streamAt = pdf.indexOf("stream\n", dictEnd);
        if (dictEnd < 0 || streamAt < 0 || streamAt - dictEnd > 4) continue;  // filtered: not Qt's
        const qint64 length = pdf.mid(lengthAt, dictEnd - lengthAt).trimmed().toLongLong();
        bool ok = false;
        TextMap map = parseMap(pdf.mid(streamAt + 7, length), &ok);
        if (!ok || map.empty()) continue;

        bool changed = false;
        for (auto& [cid, t] : map) {
            if (cid == 0 || t.isEmpty() || holds(t)) continue;
            const QString compat = t.normalized(QString::NormalizationForm_KC);
            QString better;
            if (t.size() == 1 && t[0].unicode() < 0x20)
                better = QStringLiteral(" ");  // the space glyph, also the tab's
            else if (compat != t)
                better = compat;  // radicals as ideographs, ligatures as letters
            if (holds(better)) {
                t = better;
                changed = true;
            }
        }
        // Glyphs without text: the book's characters beyond U+FFFF that
        // this font draws, one each, when they tally.
        QList<int> missing;
        const int last = lastGlyph(pdf, descendant);
        for (int cid = 1; cid <= last; ++cid) {
            const auto it = map.find(cid);
            if (it == map.end() || it->second.isEmpty() || it->second == QLatin1String("\0", 1))
                missing << cid;
        }
        if (!missing.isEmpty() && !astral.isEmpty()) {
            QList<char32_t> drawn;
            for (const char32_t c : astral)
                if (fontDraws(baseFont, c)) drawn << c;
            if (drawn.size() == missing.size()) {
                for (qsizetype i = 0; i < missing.size(); ++i)
                    map[missing[i]] = QString::fromUcs4(&drawn[i], 1);
                changed = true;
            }
        }
        if (!changed) continue;
        const QByteArray cmap = writeMap(map);
        fixes << std::pair{mapObject, QByteArray::number(mapObject) + " 0 obj\n<< /Length " +
                                          QByteArray::number(cmap.size()) + " >>\nstream\n" + cmap +
                                          "endstream\nendobj\n"};
    }
    return fixes;
}

}  // namespace exporter
