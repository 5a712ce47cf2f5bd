/*
 * Turns a QTextDocument into lines of text by which two documents can be compared. documentSummary
 * walks the blocks in order and writes a line for the paragraph, then walks the block's fragments
 * and joins neighbours with the same charSummary into one run. The default font is resolved into
 * the formats first, so an inherited property and the same one set outright read alike. Lists are
 * numbered by first appearance, which keeps pointers out of the result.
 */
#include "tests/formats/documentsummary.h"

#include <QFont>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <unordered_map>

#include "formats/paragraphmodel.h"

namespace {

// Two decimals, then trailing zeros go, with the point if nothing follows it: 13.3333 gives
// "13.33", 10.5 gives "10.5" and 12 gives "12".
QString number(double value) {
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString charSummary(const QTextCharFormat& format, const QFont& defaultFont) {
    // resolve() fills in only what the format leaves unset.
    const QFont font = format.font().resolve(defaultFont);
    const QStringList families = font.families();
    QString line = families.isEmpty() ? font.family() : families.first();
    line += u' ' + number(font.pointSizeF());
    // DemiBold and heavier count as bold; Medium does not.
    if (font.weight() > QFont::Medium) line += QStringLiteral(" b");
    if (font.italic()) line += QStringLiteral(" i");
    if (font.underline()) line += QStringLiteral(" u");
    if (font.strikeOut()) line += QStringLiteral(" s");
    // A brush set to NoBrush prints like one never set.
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush)
        line += u' ' + format.foreground().color().name();
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        line += QStringLiteral(" sup");
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        line += QStringLiteral(" sub");
    if (format.hasProperty(QTextFormat::BackgroundBrush) &&
        format.background().style() != Qt::NoBrush)
        line += QStringLiteral(" bg=") + format.background().color().name();
    return line;
}

QString alignmentName(Qt::Alignment alignment) {
    // Drops the vertical flags, so they cannot affect the name.
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter) return QStringLiteral("center");
    if (alignment & Qt::AlignJustify) return QStringLiteral("justify");
    if (alignment & Qt::AlignRight) return QStringLiteral("right");
    // Also the result when no horizontal flag is set.
    return QStringLiteral("left");
}

// Visible text with the characters a reader cannot tell apart spelled out.
QString quoted(QString text) {
    text.replace(u'\t', QStringLiteral("\\t"));
    text.replace(QChar::LineSeparator, QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

}  // namespace

QStringList documentSummary(const QTextDocument& document) {
    QStringList lines;
    const QFont defaultFont = document.defaultFont();
    std::unordered_map<const QTextList*, int> lists;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        QString line = QStringLiteral("P ") + alignmentName(format.alignment());
        line += QStringLiteral(" i=") + number(formats::indentPoints(format));
        line += QStringLiteral(" o=") + number(formats::offsetPoints(format));
        line += QStringLiteral(" m=") + number(format.leftMargin()) + u'/' +
                number(format.textIndent());
        if (const QTextList* list = block.textList()) {
            // emplace leaves an existing entry alone, so a list met again keeps its number; the
            // first list gets 1, the next new one 2.
            const auto it = lists.emplace(list, int(lists.size()) + 1).first;
            line += QStringLiteral(" list=") + QString::number(it->second);
            if (list->format().style() != QTextListFormat::ListDisc)
                line += QStringLiteral(" style=") + QString::number(list->format().style());
        }
        // Zero is left out, so an unset margin and one set to 0 compare equal.
        if (format.topMargin() != 0) line += QStringLiteral(" top=") + number(format.topMargin());
        if (format.bottomMargin() != 0)
            line += QStringLiteral(" bottom=") + number(format.bottomMargin());
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            line += QStringLiteral(" pagebreak");
        // The paragraph mark's own format, the only character format an empty paragraph can show.
        line += QStringLiteral(" mark=[") + charSummary(block.charFormat(), defaultFont) + u']';
        lines.append(line);

        QString runText, runFormat;
        auto endRun = [&] {
            if (!runText.isEmpty())
                lines.append(QStringLiteral("  ") + quoted(runText) + u' ' + runFormat);
            runText.clear();
        };
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString summary = charSummary(fragment.charFormat(), defaultFont);
            // The finished run must be written before runFormat changes, or it would carry the
            // next run's format.
            if (summary != runFormat) endRun();
            runFormat = summary;
            runText += fragment.text();
        }
        // Writes the last run, which no change of format ends.
        endRun();
    }
    return lines;
}
