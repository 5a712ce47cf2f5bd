#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <vector>

// Finding the story bible's names in scene text: whole words only, without
// regard to case, accents compared as composed characters.
namespace editor {

enum class NameKind : std::uint8_t { Character, Location, Item };

// One name as the bible holds it (a short name, a long name or one alias).
struct NameSource {
    QString text;
    NameKind kind = NameKind::Character;
    int owner = -1;  // the record's identifier, for who appears where

    bool operator==(const NameSource&) const = default;
};

struct NameMatch {
    int start = 0;
    int length = 0;
    NameKind kind = NameKind::Character;
    int name = -1;  // for NameIndex::owners()

    bool operator==(const NameMatch&) const = default;
};

// A word is a run of letters, digits, combining marks and connectors; the
// rest (spaces, punctuation, apostrophes) separates words, so "Ana's" holds
// the name "Ana" and "Banana" does not.
bool isWordChar(QStringView text, qsizetype pos);

// A word's place in a text.
struct WordSpan {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }
};
// The words of `text`, left to right. With `apostrophes`, an apostrophe
// (' or U+2019) between two word characters stays inside the word
// ("don't"), as the speller wants it.
std::vector<WordSpan> wordSpans(QStringView text, bool apostrophes = false);

// The comparison key of a word: composed (NFC) and case-folded.
QString wordKey(QStringView word);

// The names of the bible, indexed by their first word. A name of several
// words matches them in order with the same separators between them (any
// run of white space counting as one space).
class NameIndex {
public:
    void build(const std::vector<NameSource>& names);
    bool isEmpty() const { return byFirst_.isEmpty(); }

    // The names in `text`, left to right, none overlapping; where names
    // start at the same word the one of more words wins.
    std::vector<NameMatch> find(QStringView text) const;

    // The records a matched name belongs to (several when records share
    // it), in the order given, without repeats.
    const std::vector<int>& owners(const NameMatch& match) const;

    // Whether a word (any case) is a word of some name.
    bool hasWord(QStringView word) const { return words_.contains(wordKey(word)); }

private:
    struct Entry {
        QStringList rest;  // keys of the words after the first
        QStringList gaps;  // the separators before each of them
        NameKind kind;
        int name;  // in owners_
    };
    // Whether an ASCII word could be some name's first word: the key of an
    // ASCII word is the word in lower case, so its first letter and length
    // (up to MaxLength) rule most words out without making their key.
    static constexpr qsizetype MaxLength = 63;
    static std::size_t firstSlot(char16_t lowerFirst, qsizetype length) {
        return std::size_t(lowerFirst) * (MaxLength + 1) + std::size_t(std::min(length, MaxLength));
    }
    bool mayStartName(QStringView word) const;

    QHash<QString, std::vector<Entry>> byFirst_;  // longest first
    std::bitset<128 * (MaxLength + 1)> asciiFirsts_;
    std::vector<std::vector<int>> owners_;
    QSet<QString> words_;
};

// The names in a bible record's aliases field, which separates them with ";".
QStringList splitAliases(const QString& aliases);

}  // namespace editor
