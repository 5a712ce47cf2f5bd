#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <vector>

class Hunspell;

// Spell checking with Hunspell dictionaries.
namespace editor {

// An installed dictionary: name.aff and name.dic in one folder.
struct Dictionary {
    QString name;  // "en_US"
    QString affPath;
    QString dicPath;
};

// The dictionaries in the folders of DICPATH (":"-separated, searched
// first) and /usr/share/hunspell, by name; the first folder wins a name.
QList<Dictionary> installedDictionaries();

// One loaded dictionary, the project's own words and the words ignored for
// the session. Answers are cached per word, so typing checks only the word
// being typed.
class Speller {
public:
    Speller();
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    // Reads a dictionary: a tenth of a second for a large one, so it may be
    // done on another thread. Null when it cannot be read.
    static std::shared_ptr<Hunspell> read(const Dictionary& dictionary);
    // Replaces the dictionary with one read by read(); false (and unloaded) for null.
    bool adopt(const Dictionary& dictionary, std::shared_ptr<Hunspell> hunspell);
    bool load(const Dictionary& dictionary) { return adopt(dictionary, read(dictionary)); }
    void unload();
    bool isLoaded() const { return hunspell_ != nullptr; }
    QString language() const { return dictionary_.name; }

    // True for a word the dictionary, the project's words or the session
    // accept, and for every word while nothing is loaded.
    bool isCorrect(QStringView word);
    QStringList suggestions(const QString& word);

    // The project's own words: the list replaces those given before. Words
    // taken off it stay known to a loaded dictionary until the next load.
    void setPersonalWords(const QStringList& words);
    QStringList personalWords() const { return personal_; }
    void addPersonalWord(const QString& word);
    // Accepted until the program ends.
    void ignore(const QString& word);

private:
    std::string encode(const QString& word, bool* ok) const;
    QString decode(const std::string& word) const;

    Dictionary dictionary_;
    std::shared_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    QString encoding_;
    QStringList personal_;
    QSet<QString> ignored_;
    QHash<QString, bool> cache_;
};

}  // namespace editor
