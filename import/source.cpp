/*
 * Holds what the readers collect: text runs joined into paragraphs, counts of what an import
 * loses, and the Source that gathers paragraphs. Source::append() sets the title aside and
 * enforces the bounds on paragraphs and headings while a file is still being read, so an overlong
 * one stops early with ImportError. Paragraphs come in through a move, so the caller's object is
 * spent afterwards.
 */
#include "import/source.h"

#include <QCoreApplication>

namespace importer {

QString Paragraph::text() const {
    QString t;
    for (const Run& r : runs) t += r.text;
    return t;
}

// Neighbouring runs of the same format are merged: "ab" and "cd", both bold, become one run
// "abcd". Empty text is dropped.
void Paragraph::add(const Run& run) {
    if (run.text.isEmpty()) return;
    if (!runs.empty() && runs.back().sameFormat(run))
        runs.back().text += run.text;
    else
        runs.push_back(run);
}

// A new kind of loss has to be added here and to the rows in describe(), or it vanishes from sums
// or from the report.
Losses& Losses::operator+=(const Losses& o) {
    footnotes += o.footnotes;
    images += o.images;
    tables += o.tables;
    numberedLists += o.numberedLists;
    comments += o.comments;
    links += o.links;
    return *this;
}

QStringList Losses::describe() const {
    // The macro only marks the strings for translation; they are translated when the list is built
    // below. Rows with a count of 0 say nothing.
    const struct {
        int count;
        const char* one;
        const char* many;
    } rows[] = {
        {footnotes, QT_TRANSLATE_NOOP("Importer", "1 footnote kept in brackets"),
         QT_TRANSLATE_NOOP("Importer", "%1 footnotes kept in brackets")},
        {images, QT_TRANSLATE_NOOP("Importer", "1 image left out"),
         QT_TRANSLATE_NOOP("Importer", "%1 images left out")},
        {tables, QT_TRANSLATE_NOOP("Importer", "1 table kept as text"),
         QT_TRANSLATE_NOOP("Importer", "%1 tables kept as text")},
        {numberedLists, QT_TRANSLATE_NOOP("Importer", "1 numbered list with its numbers as text"),
         QT_TRANSLATE_NOOP("Importer", "%1 numbered lists with their numbers as text")},
        {comments, QT_TRANSLATE_NOOP("Importer", "1 comment left out"),
         QT_TRANSLATE_NOOP("Importer", "%1 comments left out")},
        {links, QT_TRANSLATE_NOOP("Importer", "1 link kept as its text"),
         QT_TRANSLATE_NOOP("Importer", "%1 links kept as their text")},
    };
    QStringList out;
    for (const auto& r : rows) {
        if (r.count == 1) out << QCoreApplication::translate("Importer", r.one);
        if (r.count > 1) out << QCoreApplication::translate("Importer", r.many).arg(r.count);
    }
    return out;
}

// Only a title paragraph that comes before any other is taken; a later one is kept as text.
void Source::append(Paragraph&& paragraph) {
    // The title names the project rather than starting its text.
    if (paragraph.title && title.isEmpty() && paragraphs.empty()) {
        title = paragraph.text().simplified().left(200);
        titleWords = paragraph.text();
        return;
    }
    if (paragraphs.size() >= size_t(MaxParagraphs))
        throw ImportError(QCoreApplication::translate(
                              "Importer", "%1 has more than %2 paragraphs, more than a book has.")
                              .arg(fileName)
                              .arg(MaxParagraphs));
    // The count goes up only for headings. Exactly MaxSections of them pass, and the next one
    // throws.
    if (paragraph.heading > 0 && ++headings > MaxSections)
        throw ImportError(
            QCoreApplication::translate("Importer",
                                        "%1 has more than %2 headings, more chapters and scenes "
                                        "than a project holds.")
                .arg(fileName)
                .arg(MaxSections));
    paragraphs.push_back(std::move(paragraph));
}

}  // namespace importer
