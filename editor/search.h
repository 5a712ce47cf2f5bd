#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

class QTextDocument;

// Finding and replacing text in scene documents, apart from any widget.
//
// Texts are searched as QTextDocument::toPlainText() gives them: one
// character per document position, paragraph and line breaks as '\n'. So a
// match's start and length are positions in the document it came from.
namespace editor::search {

struct Options {
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;

    bool operator==(const Options&) const = default;
};

// What the author asked for, ready to run. Invalid when the pattern is
// empty or (as a regular expression) does not compile; `error` then says
// why, for the author (empty for an empty pattern).
struct Pattern {
    QRegularExpression expression;
    Options options;
    QString error;

    bool isValid() const { return expression.isValid() && !expression.pattern().isEmpty(); }
};

Pattern compile(const QString& text, const Options& options);

struct Match {
    int start = 0;
    int length = 0;
    // The whole match, then each group's text (for the replacement).
    QStringList captures;

    QString text() const { return captures.value(0); }
    bool operator==(const Match&) const = default;
};

// Every match of `pattern` in `text`, in order, none overlapping. Empty
// matches (a regular expression such as "x*") are left out: there is nothing
// to show or replace.
QList<Match> findAll(const Pattern& pattern, QStringView text);

// The text that replaces `match`: `replacement` as typed, or for a regular
// expression with \0 to \9 standing for the match and its groups and \\ for
// a backslash (a group that did not take part gives nothing).
QString replacementFor(const Pattern& pattern, const Match& match, const QString& replacement);

// The text of `document` from `start`, `length` characters long, as
// toPlainText() gives it.
QString documentText(const QTextDocument& document, int start, int length);

struct ReplaceOutcome {
    int replaced = 0;
    // Matches whose text was no longer at their place (the document changed
    // since the search): left alone.
    int skipped = 0;
};

// Replaces `matches` (found in the document's text, in any order) as one
// undo step. Each replacement takes the character format of its match's
// first character, so bold or italic stays as it was.
ReplaceOutcome replaceMatches(QTextDocument& document, QList<Match> matches, const Pattern& pattern,
                              const QString& replacement);

// A match in a few words of its surroundings, for a list of results.
struct Context {
    QString before;  // with "..." in front when cut
    QString match;
    QString after;  // with "..." behind when cut
};
Context contextOf(QStringView text, const Match& match, int wordsAround = 5);

}  // namespace editor::search
