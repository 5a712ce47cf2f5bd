/*
 * Turns the bytes of a text file into a document, a string or a word count, trying RTF first and
 * falling back to plain-text decoding. Reading into a document also returns warnings; the string
 * and count functions gather RTF paragraph by paragraph and report none. Empty bytes give an empty
 * result without a warning.
 */
#include "project/text.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QTextDocument>
#include <utility>

#include "formats/rtfcodepages.h"
#include "formats/rtfreader.h"

namespace project {

namespace {

// The byte order mark is cut off before either decoding, so it does not show up in the
// Windows-1252 text either. An error anywhere discards the whole UTF-8 result.
QString decodePlain(const QByteArray& bytes) {
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(view);
    if (!utf8.hasError()) return text;
    return formats::rtf::CodePageDecoder().decode(view, 1252);
}

}  // namespace

QStringList readText(const QByteArray& bytes, QTextDocument* document) {
    if (bytes.isEmpty()) {
        document->clear();
        return {};
    }
    const formats::RtfReadResult result = formats::readRtf(bytes, document);
    if (result.isRtf) return result.warnings;
    document->setPlainText(decodePlain(bytes));
    document->setModified(false);
    return {
        QCoreApplication::translate("Project", "The file is not RTF; it was read as plain text.")};
}

QString plainText(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    if (!formats::isRtf(bytes)) return decodePlain(bytes);
    // The paragraphs as a document of the file holds them, without making
    // one, joined and cleaned as QTextDocument::toPlainText() does.
    QString text;
    // A flag rather than a test for empty text, so that a leading empty paragraph keeps its line
    // break: "", "a" gives "\na".
    bool first = true;
    formats::readRtfParagraphs(bytes, [&](QStringView paragraph) {
        if (!std::exchange(first, false)) text += u'\n';
        text += paragraph;
    });
    for (QChar& c : text) {
        if (c == QChar::Nbsp)
            c = u' ';
        else if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u'\n';
    }
    return text;
}

QString plainTextOfParagraphs(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    QString text;
    bool first = true;
    // The return value tells whether the bytes were RTF; if not, anything gathered is dropped for
    // the plain decoding.
    const bool rtf = formats::readRtfParagraphs(bytes, [&](QStringView p) {
        if (!std::exchange(first, false)) text += u'\n';
        text += p;
    });
    return rtf ? text : decodePlain(bytes);
}

// A run counts once, at its first letter or digit: "well-known -- 3" gives 2.
int countWords(QStringView text) {
    int words = 0;
    bool inRun = false;
    bool counted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            inRun = false;
            continue;
        }
        if (!inRun) {
            inRun = true;
            counted = false;
        }
        char32_t code = c.unicode();
        // A surrogate pair is tested as one code point and its second half skipped, so letters
        // beyond 16 bits count too.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        if (!counted && QChar::isLetterOrNumber(code)) {
            ++words;
            counted = true;
        }
    }
    return words;
}

int countWordsIn(const QByteArray& bytes) {
    if (bytes.isEmpty()) return 0;
    int words = 0;
    // Paragraphs are apart in the plain text, so their counts add up.
    if (formats::readRtfParagraphs(bytes, [&words](QStringView p) { words += countWords(p); }))
        return words;
    return countWords(decodePlain(bytes));
}

}  // namespace project
