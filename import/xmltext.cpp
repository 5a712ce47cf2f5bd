/*
 * Resolves formatting stated in layers into the plain values of a Paragraph and its runs. In
 * over() the later layer wins, so the base style has to come first; layOut() and RunText::add()
 * then replace what is still unset with defaults.
 */
#include "import/xmltext.h"

namespace importer {

void CharProps::over(const CharProps& o) {
    // Tests whether a value is stated, not whether it is true, so a stated false turns off an
    // inherited bold.
    if (o.bold) bold = o.bold;
    if (o.italic) italic = o.italic;
    if (o.underline) underline = o.underline;
    if (o.strike) strike = o.strike;
    if (o.font) font = o.font;
    if (o.points) points = o.points;
    if (o.script) script = o.script;
    if (o.highlight) highlight = o.highlight;
}

void ParaLayout::over(const ParaLayout& o) {
    // Once a layer sets this it stays; a later one cannot clear it.
    title = title || o.title;
    if (o.align) align = o.align;
    if (o.left) left = o.left;
    if (o.firstLine) firstLine = o.firstLine;
    if (o.outline) outline = o.outline;
    if (o.pageBreakBefore) pageBreakBefore = o.pageBreakBefore;
}

void ParaLayout::layOut(Paragraph& p) const {
    p.align = align.value_or(Align::Default);
    const double l = left.value_or(0), first = firstLine.value_or(0);
    // A hanging indent with left 36 and first line -18 gives indent 18 and offset 18, so the
    // following lines start at 36.
    p.indent = l + first;
    p.offset = -first;
    p.pageBreakBefore = p.pageBreakBefore || pageBreakBefore.value_or(false);
}

void RunText::add(Paragraph& p, const QString& text, const CharProps& c) const {
    Run piece;
    piece.text = text;
    piece.bold = c.bold.value_or(false);
    piece.italic = c.italic.value_or(false);
    piece.underline = c.underline.value_or(false);
    piece.strike = c.strike.value_or(false);
    piece.font = c.font.value_or(QString());
    piece.points = c.points.value_or(0);
    if (!inNote_) {
        piece.script = c.script.value_or(0);
        piece.highlight = c.highlight.value_or(QColor());
    }
    p.add(piece);
}

QString joinedText(const std::vector<Paragraph>& block) {
    QStringList texts;
    for (const Paragraph& p : block) texts << p.text().trimmed();
    // Blank paragraphs are removed, or they would leave double spaces in the result.
    texts.removeAll(QString());
    return texts.join(u' ');
}

QString attribute(const QXmlStreamReader& r, const char* name) {
    for (const auto& a : r.attributes())
        if (a.name() == QLatin1String(name)) return a.value().toString();
    return {};
}

}  // namespace importer
