/*
 * Compiles what the author typed into a Pattern, finds its matches in plain text, and replaces
 * them in a document or cuts a short context round each. findAll records start, length and
 * captured texts; replaceMatches uses the first two to find the place again and the captures to
 * check it and to build the new text. All of this rests on one character of plain text for each
 * document position, so plainChar maps characters one to one.
 */
#include "editor/search.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace editor::search {

namespace {

// As QTextDocument::toPlainText() shows a character of the document.
QChar plainChar(QChar c) {
    switch (c.unicode()) {
        case 0xfdd0:  // beginning of a frame
        case 0xfdd1:  // end of a frame
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
            return u'\n';
        case QChar::Nbsp:
            return u' ';
        default:
            return c;
    }
}

// The format of the character at `position`: the fragment that holds it.
QTextCharFormat formatAt(const QTextDocument& document, int position) {
    // Fragments carry document positions, not positions in the block, so `position` is compared as
    // it is.
    const QTextBlock block = document.findBlock(position);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position)) return fragment.charFormat();
    }
    // A paragraph break: what the cursor would type there.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position);
    return cursor.charFormat();
}

}  // namespace

// With wholeWord the pattern goes into a group that does not capture. The look-arounds then bind
// both branches of "cat|dog", where otherwise "cat" would match in "cats", and \1 still means the
// author's own first group.
Pattern compile(const QString& text, const Options& options) {
    Pattern p;
    p.options = options;
    // The empty expression left here makes isValid() false while `error` stays empty.
    if (text.isEmpty()) {
        p.expression = QRegularExpression();
        return p;
    }
    // Unicode properties let \w take accented letters, which the whole-word test needs; multiline
    // lets ^ and $ match at each paragraph, since breaks are '\n'.
    QRegularExpression::PatternOptions flags =
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption;
    if (!options.matchCase) flags |= QRegularExpression::CaseInsensitiveOption;
    QString pattern = options.regex ? text : QRegularExpression::escape(text);
    if (options.regex) {
        // Checked alone first, so the error's place is one in the author's text.
        const QRegularExpression own(pattern, flags);
        // Wrapped for whole words, the pattern would start 10 characters later and shift the
        // offset. The 1 added below makes the place count from 1.
        if (!own.isValid()) {
            p.expression = own;
            p.error = QCoreApplication::translate(
                          "Search", "The regular expression is not valid: %1 (at character %2).")
                          .arg(own.errorString())
                          .arg(own.patternErrorOffset() + 1);
            return p;
        }
    }
    // Look-arounds rather than \b: a word may begin or end with a character
    // that is no letter ("Mr." before a space).
    if (options.wholeWord) pattern = QStringLiteral("(?<!\\w)(?:%1)(?!\\w)").arg(pattern);
    p.expression = QRegularExpression(pattern, flags);
    if (!p.expression.isValid())
        p.error = QCoreApplication::translate("Search", "The regular expression is not valid: %1.")
                      .arg(p.expression.errorString());
    else
        p.expression.optimize();
    return p;
}

QList<Match> findAll(const Pattern& pattern, QStringView text) {
    QList<Match> matches;
    if (!pattern.isValid()) return matches;
    // A plain search needs the whole match alone, as replacementFor never looks at groups for it.
    const int groups = pattern.options.regex ? pattern.expression.captureCount() : 0;
    QRegularExpressionMatchIterator it = pattern.expression.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength() == 0) continue;
        Match match;
        match.start = int(m.capturedStart());
        match.length = int(m.capturedLength());
        match.captures.reserve(groups + 1);
        // A group that took no part still gets its empty entry, so the numbers hold: (a)|(b) on
        // "b" gives "b", "", "b".
        for (int i = 0; i <= groups; ++i) match.captures << m.captured(i);
        matches << match;
    }
    return matches;
}

// Reads one digit after a backslash, so "\12" is group 1 followed by "2". With (\w+) (\w+) matched
// on "Ann Lee", "\2 \1" gives "Lee Ann". A backslash at the end, or before any other character, is
// kept as typed.
QString replacementFor(const Pattern& pattern, const Match& match, const QString& replacement) {
    if (!pattern.options.regex) return replacement;
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c != u'\\' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        // isDigit() also accepts digits of other scripts; the upper bound keeps the index below
        // within 0 to 9.
        if (next.isDigit() && next.unicode() <= '9') {
            out += match.captures.value(next.unicode() - '0');
            ++i;
        } else if (next == u'\\') {
            out += u'\\';
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString documentText(const QTextDocument& document, int start, int length) {
    QString text;
    // characterCount() includes the final paragraph separator, which plain text lacks: "abc"
    // counts 4, so reading stops at 3.
    const int end = std::min(start + length, document.characterCount() - 1);
    if (start < 0) return text;
    text.reserve(std::max(0, end - start));
    for (int i = start; i < end; ++i) text += plainChar(document.characterAt(i));
    return text;
}

ReplaceOutcome replaceMatches(QTextDocument& document, QList<Match> matches, const Pattern& pattern,
                              const QString& replacement) {
    ReplaceOutcome outcome;
    // From the end, so that the places of those before stay as found.
    std::sort(matches.begin(), matches.end(),
              [](const Match& a, const Match& b) { return a.start > b.start; });
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    int limit = document.characterCount();  // no overlap with one already replaced
    for (const Match& m : matches) {
        // `limit` is the start of the last match replaced. After one at 12 is done, one covering
        // 10 to 15 ends past 12 and is skipped, as its text has partly gone.
        if (m.length <= 0 || m.start + m.length > limit ||
            documentText(document, m.start, m.length) != m.text()) {
            ++outcome.skipped;
            continue;
        }
        // Read before the insertion, which removes the characters that carry this format.
        QTextCharFormat format = formatAt(document, m.start);
        if (format.objectType() != QTextFormat::NoObject) {
            // Text typed over a picture is text, not another picture.
            format.clearProperty(QTextFormat::ObjectType);
            format.clearProperty(QTextFormat::ImageName);
        }
        cursor.setPosition(m.start);
        cursor.setPosition(m.start + m.length, QTextCursor::KeepAnchor);
        cursor.insertText(replacementFor(pattern, m, replacement), format);
        limit = m.start;
        ++outcome.replaced;
    }
    cursor.endEditBlock();
    return outcome;
}

Context contextOf(QStringView text, const Match& match, int wordsAround) {
    const auto isSpace = [](QChar c) { return c.isSpace() && c != u'\n'; };
    const qsizetype size = text.size();
    // Clamped so that a match outside the text gives empty parts and not a slice out of range.
    const qsizetype start = std::clamp<qsizetype>(match.start, 0, size);
    const qsizetype end = std::clamp<qsizetype>(qsizetype(match.start) + match.length, start, size);
    constexpr qsizetype MaxSide = 80;

    // Each round steps over spaces, then one word, and stops at a line break. In "one two three"
    // with one word around "three", `from` goes from 8 to 7 to 4, giving "...two ".
    qsizetype from = start;
    for (int w = 0; w < wordsAround && from > 0 && text[from - 1] != u'\n'; ++w) {
        while (from > 0 && isSpace(text[from - 1])) --from;
        while (from > 0 && text[from - 1] != u'\n' && !isSpace(text[from - 1])) --from;
    }
    // Words can be very long, so each side is also held to 80 characters, even if that cuts a
    // word.
    from = std::max(from, start - MaxSide);
    qsizetype to = end;
    for (int w = 0; w < wordsAround && to < size && text[to] != u'\n'; ++w) {
        while (to < size && isSpace(text[to])) ++to;
        while (to < size && text[to] != u'\n' && !isSpace(text[to])) ++to;
    }
    to = std::min(to, end + MaxSide);

    const auto oneLine = [](QStringView part) {
        QString s = part.toString();
        s.replace(u'\n', u' ');
        return s;
    };
    Context c;
    c.before = oneLine(text.sliced(from, start - from));
    c.match = oneLine(text.sliced(start, end - start));
    c.after = oneLine(text.sliced(end, to - end));
    // Dots appear only where the same paragraph goes on; a side that reaches a line break or the
    // text's end has lost nothing.
    if (from > 0 && text[from - 1] != u'\n') c.before.prepend(QStringLiteral("..."));
    if (to < size && text[to] != u'\n') c.after.append(QStringLiteral("..."));
    return c;
}

}  // namespace editor::search
