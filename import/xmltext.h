#pragma once

#include <QColor>
#include <QHash>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

#include "import/source.h"

// What the DOCX and ODT readers share once their markup is read: formatting
// as styles state it, and the runs and paragraphs it becomes.
namespace importer {

// Character formatting a style or run states; unset until one does.
struct CharProps {
    std::optional<bool> bold, italic, underline, strike;
    std::optional<QString> font;
    std::optional<double> points;
    std::optional<int> script;        // 0 baseline, 1 superscript, 2 subscript
    std::optional<QColor> highlight;  // invalid: stated as none

    // Takes what `o` states over what this states.
    void over(const CharProps& o);
};

// Paragraph layout a style or paragraph states; unset until one does.
struct ParaLayout {
    std::optional<Align> align;
    std::optional<double> left, firstLine;  // points; the first line from `left`
    std::optional<int> outline;             // 1 for the top level
    std::optional<bool> pageBreakBefore;
    bool title = false;

    void over(const ParaLayout& o);
    // Alignment, indents and page break; headings each format decides.
    void layOut(Paragraph& p) const;
};

// Adds the text of a run (DOCX) or span (ODT) to a paragraph, with its
// formatting. Notes are kept as plain text where they are referenced.
class RunText {
public:
    explicit RunText(bool inNote) : inNote_(inNote) {}
    void add(Paragraph& p, const QString& text, const CharProps& c) const;

private:
    bool inNote_;
};

// The style `name` and those it is based on, the base first, so that each
// can be laid over the one before. A loop or a long chain stops at 20.
template <class Style>
std::vector<const Style*> styleChain(const QHash<QString, Style>& styles, const QString& name,
                                     QString Style::*parent) {
    std::vector<const Style*> chain;
    QString at = name;
    for (int i = 0; i < 20 && !at.isEmpty(); ++i) {
        const auto it = styles.find(at);
        if (it == styles.end()) break;
        chain.insert(chain.begin(), &*it);
        at = (*it).*parent;
    }
    return chain;
}

// The trimmed texts of a note's or table cell's paragraphs, a space apart.
QString joinedText(const std::vector<Paragraph>& block);

// The value of the attribute `name` in any namespace, else empty.
QString attribute(const QXmlStreamReader& r, const char* name);

}  // namespace importer
