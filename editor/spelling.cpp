/*
 * Finds the installed Hunspell dictionaries and answers whether a word is spelt correctly. Reading
 * a dictionary is separate from adopting it: read() touches no member, while adopt() swaps the
 * result in, works out its encoding and teaches it the project's words. Words go to Hunspell
 * through encode() and come back through decode(), as a dictionary may use an encoding other than
 * UTF-8. Answers are cached, so what changes them (another dictionary, a personal or an ignored
 * word) clears the cache.
 */
#include "editor/spelling.h"

#include <iconv.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <hunspell.hxx>

namespace editor {

namespace {

// Converts between encodings with the C library; an empty result and *ok
// false when the text has no form in the target encoding.
std::string convert(const char* to, const char* from, const std::string& in, bool* ok) {
    *ok = false;
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return {};
    // A result too long for this buffer makes iconv() fail and counts as a failed conversion.
    std::string out(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == std::size_t(-1)) return {};
    // iconv() lowers dstLeft as it writes, so the difference is the length used.
    out.resize(out.size() - dstLeft);
    *ok = true;
    return out;
}

// Hunspell's names for encodings that iconv spells otherwise.
QString iconvName(QString encoding) {
    encoding = encoding.trimmed();
    if (encoding.startsWith(QLatin1String("microsoft-cp"), Qt::CaseInsensitive))
        return QStringLiteral("CP") + encoding.mid(12);
    return encoding;
}

}  // namespace

QList<Dictionary> installedDictionaries() {
    QStringList folders = qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts);
    folders.append(QStringLiteral("/usr/share/hunspell"));
    QMap<QString, Dictionary> found;
    for (const QString& folder : folders) {
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.dic")}, QDir::Files | QDir::Readable);
        for (const QFileInfo& dic : files) {
            const QString name = dic.completeBaseName();
            const QString aff = dic.absolutePath() + u'/' + name + QStringLiteral(".aff");
            // A name is taken only once both its files are readable, so a lone .dic in an earlier
            // folder does not hide a full pair in a later one.
            if (found.contains(name) || !QFileInfo(aff).isReadable()) continue;
            found.insert(name, {name, aff, dic.absoluteFilePath()});
        }
    }
    // QMap keeps its keys sorted, so the list comes out by name.
    return found.values();
}

Speller::Speller() = default;
Speller::~Speller() = default;

std::shared_ptr<Hunspell> Speller::read(const Dictionary& dictionary) {
    // The Hunspell constructor does not report a file it cannot open, so both are tested first.
    if (!QFileInfo(dictionary.affPath).isReadable() || !QFileInfo(dictionary.dicPath).isReadable())
        return nullptr;
    return std::make_shared<Hunspell>(QFile::encodeName(dictionary.affPath).constData(),
                                      QFile::encodeName(dictionary.dicPath).constData());
}

bool Speller::adopt(const Dictionary& dictionary, std::shared_ptr<Hunspell> hunspell) {
    // Done before the null test, so a failed read leaves no old dictionary or cached answer
    // behind.
    unload();
    if (!hunspell) return false;
    hunspell_ = std::move(hunspell);
    // Must be set before the loop below, since encode() depends on encoding_ and utf8_.
    encoding_ = iconvName(QString::fromStdString(hunspell_->get_dict_encoding()));
    utf8_ = encoding_.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
            encoding_.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
    dictionary_ = dictionary;
    for (const QString& word : std::as_const(personal_)) {
        bool ok = false;
        const std::string w = encode(word, &ok);
        // A word the encoding cannot hold is not added but stays in personal_, so it is tried
        // again with the next dictionary.
        if (ok) hunspell_->add(w);
    }
    return true;
}

void Speller::unload() {
    hunspell_.reset();
    dictionary_ = {};
    cache_.clear();
}

std::string Speller::encode(const QString& word, bool* ok) const {
    // Hunspell matches apostrophes as the dictionary writes them: ASCII.
    QString w = word;
    // "don’t" is sent as "don't". The cache and the ignored words keep the spelling as written.
    w.replace(QChar(0x2019), u'\'');
    const QByteArray utf8 = w.toUtf8();
    if (utf8_) {
        *ok = true;
        return utf8.toStdString();
    }
    return convert(encoding_.toLatin1().constData(), "UTF-8", utf8.toStdString(), ok);
}

QString Speller::decode(const std::string& word) const {
    if (utf8_) return QString::fromStdString(word);
    bool ok = false;
    const std::string utf8 = convert("UTF-8", encoding_.toLatin1().constData(), word, &ok);
    return ok ? QString::fromStdString(utf8) : QString();
}

bool Speller::isCorrect(QStringView word) {
    // Returned without caching, so no such answer is left over when a dictionary arrives.
    if (!hunspell_) return true;
    const QString w = word.toString();
    if (const auto it = cache_.constFind(w); it != cache_.cend()) return *it;
    bool correct = ignored_.contains(w);
    if (!correct) {
        bool ok = false;
        const std::string encoded = encode(w, &ok);
        // A word the dictionary's encoding cannot hold is not its to judge.
        correct = !ok || hunspell_->spell(encoded);
    }
    cache_.insert(w, correct);
    return correct;
}

QStringList Speller::suggestions(const QString& word) {
    QStringList out;
    if (!hunspell_) return out;
    bool ok = false;
    const std::string encoded = encode(word, &ok);
    if (!ok) return out;
    for (const std::string& s : hunspell_->suggest(encoded)) {
        // A suggestion that cannot be decoded comes back empty and is dropped.
        const QString d = decode(s);
        if (!d.isEmpty()) out.append(d);
    }
    return out;
}

void Speller::setPersonalWords(const QStringList& words) {
    personal_.clear();
    // addPersonalWord() drops empty words and duplicates and tells a loaded dictionary.
    for (const QString& word : words) addPersonalWord(word);
    // Needed for an empty list, where addPersonalWord() never runs.
    cache_.clear();
}

void Speller::addPersonalWord(const QString& word) {
    if (word.isEmpty() || personal_.contains(word)) return;
    personal_.append(word);
    if (hunspell_) {
        bool ok = false;
        const std::string w = encode(word, &ok);
        if (ok) hunspell_->add(w);
    }
    // The word may be cached as misspelt from before.
    cache_.clear();
}

void Speller::ignore(const QString& word) {
    // Kept apart from Hunspell, so it outlasts a change of dictionary.
    ignored_.insert(word);
    cache_.clear();
}

}  // namespace editor
