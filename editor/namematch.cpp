/*
 * Cuts text into words and finds known names among them by comparing keys, so that case, the way
 * accents are composed and the amount of white space make no difference. NameIndex::build() has to
 * run first: it files names under the key of their first word, with the keys of the other words
 * and of the separators between them. find() then cuts the scene text with the same wordSpans()
 * and looks up the words that mayStartName() lets through. A match carries an index into the
 * owners table, which owners() turns into record identifiers until the next build() replaces that
 * table.
 */
#include "editor/namematch.h"

#include <algorithm>

namespace editor {

namespace {

// Takes a code point, not a UTF-16 unit, so isWordChar() joins surrogate pairs first. A surrogate
// without its partner falls to the default and separates words.
bool isWordCategory(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Punctuation_Connector:
            return true;
        default:
            return false;
    }
}

// A separator between two words of a name, compared without regard to case
// or the length of its white space.
QString gapKey(QStringView gap) {
    QString out;
    // White space is held back as a flag and written as one space before the next character or at
    // the end. A tab, a space and "-" give " -", which still differs from a bare "-".
    bool space = false;
    for (QChar c : gap) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        if (space) out += u' ';
        space = false;
        out += c;
    }
    if (space) out += u' ';
    return out.toCaseFolded();
}

}  // namespace

// Positions and lengths count UTF-16 units. isWordChar() answers alike for both halves of a
// surrogate pair, so a span never cuts one in two.
std::vector<WordSpan> wordSpans(QStringView text, bool apostrophes) {
    const auto isApostrophe = [](QChar c) { return c == u'\'' || c == QChar(0x2019); };
    std::vector<WordSpan> out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && !isWordChar(text, i)) ++i;
        if (i >= n) break;
        const qsizetype start = i;
        // An apostrophe needs a word character on both sides, so quotes around a word stay outside
        // it. With apostrophes "don't" is one span of 5; without, it is "don" (0, 3) and "t" (4,
        // 1).
        while (i < n && (isWordChar(text, i) || (apostrophes && isApostrophe(text[i]) &&
                                                 i + 1 < n && isWordChar(text, i + 1))))
            ++i;
        out.push_back({int(start), int(i - start)});
    }
    return out;
}

bool isWordChar(QStringView text, qsizetype pos) {
    const QChar c = text[pos];
    if (c.unicode() < 0x80) return c.isLetterOrNumber() || c == u'_';
    if (c.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate())
        return isWordCategory(QChar::surrogateToUcs4(c, text[pos + 1]));
    if (c.isLowSurrogate() && pos > 0 && text[pos - 1].isHighSurrogate())
        return isWordCategory(QChar::surrogateToUcs4(text[pos - 1], c));
    return isWordCategory(c.unicode());
}

QString wordKey(QStringView word) {
    const bool ascii =
        std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) return word.toString().toCaseFolded();
    // Composing makes "e" followed by U+0301 and the single U+00E9 give one key. ASCII text is
    // composed already, so it skips this step.
    return word.toString().normalized(QString::NormalizationForm_C).toCaseFolded();
}

// May let a word through for nothing, but must not turn away a real first word. Words with
// non-ASCII characters pass unchecked, since folding can change their length or make them ASCII:
// the Kelvin sign folds to "k". For "Ana" the slot is 97 * 64 + 3 = 6211.
bool NameIndex::mayStartName(QStringView word) const {
    for (QChar c : word)
        if (c.unicode() >= 0x80) return true;
    const char16_t first = word.isEmpty() ? 0 : QChar::toLower(word[0].unicode());
    return asciiFirsts_.test(firstSlot(first, word.size()));
}

void NameIndex::build(const std::vector<NameSource>& names) {
    byFirst_.clear();
    asciiFirsts_.reset();
    words_.clear();
    owners_.clear();
    for (const NameSource& name : names) {
        const std::vector<WordSpan> spans = wordSpans(name.text);
        if (spans.empty()) continue;
        Entry entry{{}, {}, name.kind, -1};
        // Separators are kept only between words, so those before a name's first word or after its
        // last play no part in matching.
        for (std::size_t i = 1; i < spans.size(); ++i) {
            entry.rest.append(
                wordKey(QStringView(name.text).sliced(spans[i].start, spans[i].length)));
            entry.gaps.append(gapKey(QStringView(name.text).sliced(
                spans[i - 1].end(), spans[i].start - spans[i - 1].end())));
        }
        QString first = wordKey(QStringView(name.text).sliced(spans[0].start, spans[0].length));
        if (std::all_of(first.begin(), first.end(), [](QChar c) { return c.unicode() < 0x80; }))
            asciiFirsts_.set(firstSlot(first.isEmpty() ? 0 : first[0].unicode(), first.size()));
        words_.insert(first);
        for (const QString& w : entry.rest) words_.insert(w);
        std::vector<Entry>& list = byFirst_[first];
        // A name given twice, say "Ana" for owner 3 and "ANA" for owner 5, keeps one entry with
        // owners 3 and 5, and the kind given first.
        const auto known = std::find_if(list.begin(), list.end(), [&](const Entry& e) {
            return e.rest == entry.rest && e.gaps == entry.gaps;
        });
        int ref = known == list.end() ? -1 : known->name;
        if (ref == -1) {
            ref = entry.name = int(owners_.size());
            owners_.emplace_back();
            list.push_back(std::move(entry));
        }
        std::vector<int>& owners = owners_[size_t(ref)];
        // An owner of -1 is not listed, though the name is still found.
        if (name.owner != -1 && std::find(owners.begin(), owners.end(), name.owner) == owners.end())
            owners.push_back(name.owner);
    }
    // More words first; among names of as many words, the first given wins.
    for (std::vector<Entry>& list : byFirst_)
        std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
            return a.rest.size() > b.rest.size();
        });
}

std::vector<NameMatch> NameIndex::find(QStringView text) const {
    std::vector<NameMatch> out;
    if (byFirst_.isEmpty()) return out;
    const std::vector<WordSpan> spans = wordSpans(text);
    std::vector<QString> keys(spans.size());
    const auto key = [&](std::size_t i) -> const QString& {
        // Null marks a key not made yet. A span holds at least one character, so a finished key is
        // not null.
        if (keys[i].isNull()) keys[i] = wordKey(text.sliced(spans[i].start, spans[i].length));
        return keys[i];
    };
    for (std::size_t i = 0; i < spans.size();) {
        if (!mayStartName(text.sliced(spans[i].start, spans[i].length))) {
            ++i;
            continue;
        }
        const auto it = byFirst_.constFind(key(i));
        std::size_t taken = 0;
        if (it != byFirst_.cend()) {
            // The entries are sorted by falling word count, so the first that fits is the longest.
            for (const Entry& e : *it) {
                const std::size_t more = std::size_t(e.rest.size());
                // Too few words are left for this name, but a shorter one further down may still
                // fit.
                if (i + more >= spans.size()) continue;
                bool same = true;
                for (std::size_t k = 0; k < more && same; ++k) {
                    const WordSpan& before = spans[i + k];
                    const WordSpan& word = spans[i + k + 1];
                    same = key(i + k + 1) == e.rest[qsizetype(k)] &&
                           gapKey(text.sliced(before.end(), word.start - before.end())) ==
                               e.gaps[qsizetype(k)];
                }
                if (!same) continue;
                out.push_back(
                    {spans[i].start, spans[i + more].end() - spans[i].start, e.kind, e.name});
                taken = more + 1;
                break;
            }
        }
        // Stepping past the whole match keeps matches from overlapping: once "Ana Maria" is taken
        // in "Ana Maria ran", i goes from 0 to 2 and "Maria" is not tried on its own.
        i += taken ? taken : 1;
    }
    return out;
}

// The reference points into the index and lasts until the next build(). An index out of range,
// such as the default -1, gives a shared empty list.
const std::vector<int>& NameIndex::owners(const NameMatch& match) const {
    static const std::vector<int> none;
    return match.name >= 0 && size_t(match.name) < owners_.size() ? owners_[size_t(match.name)]
                                                                  : none;
}

// Blank parts are dropped: "Ana; ;Bo " gives "Ana" and "Bo".
QStringList splitAliases(const QString& aliases) {
    QStringList out;
    for (const QString& part : aliases.split(u';')) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) out.append(name);
    }
    return out;
}

}  // namespace editor
