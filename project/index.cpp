/*
 * Turns a project's index into JSON text and back, repairing what it can on the way in. Writing
 * walks the content once and emits its fields in a fixed order. Reading checks the format first,
 * then takes each record's known fields, with a default and a note for what is wrong. Identifiers
 * are only collected while the lists grow; they are settled once every record is in, and after
 * that come the file names, viewpoints and totals that depend on them. A key that is written but
 * not asked for on reading would be reported as unknown and dropped, so both halves have to change
 * together.
 */
#include "project/index.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace project {

// The text comes from a preprocessor macro, so it is fixed at compile time. It goes into the
// index's "program" field and into the message that refuses a newer format.
QString programVersion() {
    return QStringLiteral(QUILLARY_VERSION_TEXT);
}

// Identifier 7 gives "scene7.rtf". The name depends on the identifier alone, so a scene whose
// identifier changes also changes its file. Writing and reading both take the name from here.
QString sceneFileName(int id) {
    return QLatin1String("scene") + QString::number(id) + QLatin1String(".rtf");
}

namespace {

// --- Names of the enumerations, in the order of their values

const std::array<const char*, 2> kChapterStatus = {"Normal", "UnusedChapter"};
// These texts are what the file stores, and choice() compares them exactly, case included.
// Renaming one makes existing indexes fall back to the default with a note; reordering them
// without the enumeration swaps meanings, since position is the enumeration's value.
const std::array<const char*, 6> kSceneStatus = {"Outline", "Draft", "Edit1",
                                                 "Edit2",   "Done",  "UnusedScene"};
const std::array<const char*, 6> kGender = {"FemaleMajor", "FemaleMinor", "MaleMajor",
                                            "MaleMinor",   "OtherMajor",  "OtherMinor"};

// The value is used as an index into the names. A value outside the table, including a negative
// one that becomes huge as size_t, is written as the first name, so the output holds a name that
// can be read back.
template <class E, size_t N>
QString nameOf(const std::array<const char*, N>& names, E value) {
    const auto i = size_t(value);
    return i < N ? QString::fromLatin1(names[i]) : QString::fromLatin1(names[0]);
}

// --- Writing: JSON with keys in the order given, two spaces per level

class JsonOut {
public:
    // The output so far, as UTF-8. It is a complete document only after the outermost object is
    // closed.
    QByteArray text;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // Goes through item() first, so the comma and the line break come before the key. The flag set
    // at the end tells the next item() that its value belongs on the same line.
    void key(const char* name) {
        item();
        string(QString::fromLatin1(name));
        text += ": ";
        afterKey_ = true;
    }
    void value(const QString& s) {
        item();
        string(s);
    }
    void value(int n) {
        item();
        text += QByteArray::number(n);
    }
    // Text must reach value() as a QString: a plain string literal would convert to bool before it
    // converts to QString, and would be written as true.
    void value(bool b) {
        item();
        text += b ? "true" : "false";
    }
    template <class T>
    void field(const char* name, const T& v) {
        key(name);
        value(v);
    }

private:
    // Puts the separator before whatever comes next. For {"a": 1, "b": 2}, key "a" finds the level
    // untouched and gets only a line break, its value finds afterKey_ set and gets nothing, and
    // key "b" gets a comma and a line break.
    void item() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        // No level is open, so this is the outermost value and nothing separates it from anything.
        if (first_.empty()) return;
        if (!first_.back()) text += ',';
        first_.back() = false;
        newline(first_.size());
    }
    // The bracket is itself an item of the level around it, so item() has to run before the new
    // level is pushed; the other way round it would be indented as its own first element.
    void open(char c) {
        item();
        text += c;
        first_.push_back(true);
    }
    // Pops first, so that the closing bracket is indented like the line that opened it. A level
    // with nothing in it stays on one line, as [] or {}. Closing the outermost level ends the text
    // with a line break. Calls to open and close must be balanced, since back() needs an open
    // level.
    void close(char c) {
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty) newline(first_.size());
        text += c;
        if (first_.empty()) text += '\n';
    }
    void newline(size_t depth) {
        text += '\n';
        text += QByteArray(qsizetype(depth) * 2, ' ');
    }
    // Copies unescaped stretches whole and breaks them only at a character that needs an escape.
    // For a"b the quote at index 1 flushes a, adds \" and moves `plain` to 2; the rest, b, is
    // flushed after the loop.
    void string(const QString& s) {
        text += '"';
        qsizetype plain = 0;  // start of the run not written yet
        for (qsizetype i = 0; i < s.size(); ++i) {
            const char16_t u = s[i].unicode();
            QByteArray escape;
            switch (u) {
                case u'"':
                    escape = "\\\"";
                    break;
                case u'\\':
                    escape = "\\\\";
                    break;
                case u'\n':
                    escape = "\\n";
                    break;
                case u'\r':
                    escape = "\\r";
                    break;
                case u'\t':
                    escape = "\\t";
                    break;
                default: {
                    // Control characters, and surrogates that pair with
                    // nothing (UTF-8 cannot carry them), are written as
                    // \uXXXX so they read back as they were.
                    const bool paired =
                        (QChar::isHighSurrogate(u) && i + 1 < s.size() &&
                         s[i + 1].isLowSurrogate()) ||
                        (QChar::isLowSurrogate(u) && i > 0 && s[i - 1].isHighSurrogate());
                    if (u < 0x20 || (QChar::isSurrogate(u) && !paired))
                        escape = "\\u" + QByteArray::number(u, 16).rightJustified(4, '0');
                    break;
                }
            }
            if (escape.isEmpty()) continue;
            text += QStringView(s).sliced(plain, i - plain).toUtf8();
            text += escape;
            plain = i + 1;
        }
        text += QStringView(s).sliced(plain).toUtf8();
        text += '"';
    }

    // item() clears the innermost flag at the first element, and close() reads it to decide
    // whether the bracket needs its own line. Its size is also the indentation depth.
    std::vector<bool> first_;  // per open level: nothing written in it yet
    // Set between a key and its value, and cleared by the item() call of that value, whether it is
    // simple or opens a level.
    bool afterKey_ = false;
};

// The keys here are the ones readChapters() and scene() ask for. Scenes are nested in their
// chapter, so the order of the vectors is the book's order and needs no field of its own.
void writeChapter(JsonOut& out, const model::ChapterEntry& entry) {
    const TChapter& c = entry.chapter;
    out.beginObject();
    out.field("id", c.Id);
    out.field("name", c.Name);
    out.field("shortDesc", c.ShortDesc);
    out.field("status", nameOf(kChapterStatus, c.Status));
    out.key("scenes");
    out.beginArray();
    for (const TScene& s : entry.scenes) {
        out.beginObject();
        out.field("id", s.Id);
        out.field("name", s.Name);
        out.field("shortDesc", s.ShortDesc);
        out.field("locked", s.Locked);
        out.field("status", nameOf(kSceneStatus, s.Status));
        // Only the scene's own count is kept: it lists the book without
        // reading every scene file, and one word typed changes this line
        // alone. Totals and chapters' words are derived on loading.
        out.field("words", s.Words);
        out.field("goal", s.Goal);
        // Made from the identifier and not from the scene's stored FileName, so the index cannot
        // name a file that disagrees with its identifier.
        out.field("fileName", sceneFileName(s.Id));
        const TSceneDetails& d = s.Details;
        out.field("viewpoint", d.Viewpoint);
        // An invalid date or time is written as an empty text, which readDate() and readTime()
        // take as none without a note. The time is cut to minutes, so seconds do not survive a
        // save.
        out.field("date", d.Date.isValid() ? d.Date.toString(Qt::ISODate) : QString());
        out.field("time", d.Time.isValid() ? d.Time.toString(QStringLiteral("HH:mm")) : QString());
        out.field("when", d.When);
        out.field("description", d.Description);
        out.endObject();
    }
    out.endArray();
    out.endObject();
}

// character() is the reading side of this. The order of these lines is the order in the file;
// moving one changes saved indexes as text but not in meaning.
void writeCharacter(JsonOut& out, const TCharacter& r) {
    out.beginObject();
    out.field("id", r.Id);
    out.field("shortName", r.ShortName);
    out.field("fullName", r.FullName);
    out.field("aliases", r.Aliases);
    out.field("age", r.Age);
    out.field("height", r.Height);
    out.field("weight", r.Weight);
    out.field("gender", nameOf(kGender, r.Gender));
    out.field("birthMonth", r.BirthMonth);
    out.field("birthDay", r.BirthDay);
    out.field("birthYear", r.BirthYear);
    out.field("shortDesc", r.ShortDesc);
    out.field("description", r.Description);
    out.field("locked", r.Locked);
    out.endObject();
}

// Locations and items have the same record type, so both lists are written here and read by
// place().
void writePlace(JsonOut& out, const TLocation& r) {
    out.beginObject();
    out.field("id", r.Id);
    out.field("shortName", r.ShortName);
    out.field("longName", r.LongName);
    out.field("aliases", r.Aliases);
    out.field("shortDesc", r.ShortDesc);
    out.field("description", r.Description);
    out.field("locked", r.Locked);
    out.endObject();
}

// An empty list is still written, as []. The order of the records is kept, and it matters on
// reading: of two records with one identifier, the earlier keeps it.
template <class T, class F>
void writeList(JsonOut& out, const char* name, const std::vector<T>& records, F write) {
    out.key(name);
    out.beginArray();
    for (const T& r : records) write(out, r);
    out.endArray();
}

}  // namespace

// The same content gives the same bytes under the same program version: nothing here depends on
// the time or on an unordered container.
QByteArray writeIndex(const IndexContent& content) {
    JsonOut out;
    out.beginObject();
    // The reader looks this up before any other field, to decide whether it may interpret the rest
    // at all.
    out.field("format", FormatVersion);
    out.field("program", QStringLiteral("Quillary ") + programVersion());
    out.field("name", content.info.name);
    out.field("author", content.info.author);
    out.key("settings");
    out.beginObject();
    out.field("spellingLanguage", content.settings.spellingLanguage);
    out.key("wordList");
    out.beginArray();
    // Inside an array there are no keys, so value() itself brings the comma and the line break,
    // and each word gets its own line.
    for (const QString& word : content.settings.wordList) out.value(word);
    out.endArray();
    out.field("bookIdentifier", content.settings.bookIdentifier);
    out.field("wordGoal", content.settings.wordGoal);
    const QDate& deadline = content.settings.deadline;
    out.field("deadline", deadline.isValid() ? deadline.toString(Qt::ISODate) : QString());
    out.key("contactLines");
    out.beginArray();
    for (const QString& line : content.settings.contactLines) out.value(line);
    out.endArray();
    out.field("coverImage", content.settings.coverImage);
    out.endObject();
    const model::NameCounters& n = content.story.counters;
    out.key("counters");
    out.beginObject();
    out.field("chapterCount", n.ChapterCount);
    out.field("sceneCount", n.SceneCount);
    out.field("characterCount", n.CharacterCount);
    out.field("locationCount", n.LocationCount);
    out.field("itemCount", n.ItemCount);
    out.endObject();
    writeList(out, "chapters", content.story.chapters, writeChapter);
    writeList(out, "characters", content.story.characters, writeCharacter);
    writeList(out, "locations", content.story.locations, writePlace);
    writeList(out, "items", content.story.items, writePlace);
    out.endObject();
    return out.text;
}

namespace {

// --- Reading

QString quoted(const QString& s) {
    // Counts UTF-16 units. A text of 40 is shown whole; one of 41 is shown as its first 40
    // followed by three dots, inside the quotes.
    constexpr qsizetype Shown = 40;
    return u'"' + (s.size() > Shown ? s.left(Shown) + QStringLiteral("...") : s) + u'"';
}

// A value as the file has it, shortened, for a message.
QString jsonText(const QJsonValue& v) {
    // A JSON document holds only an array or an object at its top, so the value is wrapped in an
    // array and the two brackets are cut off again: [2.5] becomes 2.5.
    QString s = QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact));
    s = s.mid(1, s.size() - 2);
    return s.size() > 40 ? s.left(40) + QStringLiteral("...") : s;
}

// Why an identifier the file gives cannot be kept as it is.
QString outOfRange(const QString& given) {
    return QCoreApplication::translate("ProjectIndex",
                                       "has the identifier %1, out of range (0 to %2)")
        .arg(given)
        .arg(IdMax - 1);
}

// How the notes name a record ("scene 2 "Dawn" of chapter 1 "Home""). The
// text is made only when a note needs it: most indexes need none, and the
// texts of a thousand records were most of what reading them cost.
class Where {
public:
    // "the project settings"
    static Where fixed(const char* text) { return Where(text, -1); }
    // The n-th (from 0) of a list: "chapter %1", "character %1".
    static Where nth(const char* text, qsizetype n) { return Where(text, n); }
    // The n-th scene of a chapter, whose name is read.
    static Where scene(qsizetype n, const Where& chapter) {
        // The null text marks this as a scene. The chapter's position and name are copied, not
        // referenced, so the description stays usable after the chapter's own one is gone.
        Where w(nullptr, n);
        w.chapterN_ = chapter.n_;
        w.chapterName_ = chapter.name_.value_or(QString());
        return w;
    }
    // Counted from 0 over the list as the file has it, dropped elements included.
    qsizetype position() const { return n_; }
    // The same record once its name is known.
    Where named(const QString& name) const {
        Where w = *this;
        w.name_ = name;
        return w;
    }

    // Builds and translates the text at each call. Positions are stored from 0 and shown from 1,
    // so the first chapter reads "chapter 1", followed by its quoted name once that is known.
    QString operator()() const {
        if (text_) {
            QString t = QCoreApplication::translate("ProjectIndex", text_);
            if (n_ < 0) return t;
            t = t.arg(n_ + 1);
            return name_ ? t + u' ' + quoted(*name_) : t;
        }
        // The chapter part is built by the same rules as a chapter's own description. The texts
        // are then handed to one arg() call, which fills all places in one pass, so a name that
        // contains %1 is not taken for a place to fill.
        const QString chapter = nth(kChapter, chapterN_).named(chapterName_)();
        return name_ ? QCoreApplication::translate("ProjectIndex", "scene %1 %2 of %3")
                           .arg(QString::number(n_ + 1), quoted(*name_), chapter)
                     : QCoreApplication::translate("ProjectIndex", "scene %1 of %2")
                           .arg(QString::number(n_ + 1), chapter);
    }

    // Only marked for translation here; operator() translates it. Keeping it in one constant makes
    // a chapter read the same in its own notes and in those of its scenes.
    static constexpr const char* kChapter = QT_TRANSLATE_NOOP("ProjectIndex", "chapter %1");

    Where() = default;

private:
    Where(const char* text, qsizetype n) : text_(text), n_(n) {}

    const char* text_ = nullptr;  // null for a scene
    qsizetype n_ = -1;            // -1 for a fixed text
    // Absent until named() sets it. That differs from an empty name, which is shown as a pair of
    // quotes.
    std::optional<QString> name_;
    qsizetype chapterN_ = 0;
    QString chapterName_;
};

// Reads the fields of one JSON object, defaulting what is missing or of the
// wrong type and noting each repair under the record's description.
class Fields {
public:
    // Keeps references to the object and the notes, so both must outlive this. Callers hold the
    // object in a local or a parameter for as long as they read from it.
    Fields(const QJsonObject& object, Where where, QStringList& notes)
        : object_(object), where_(std::move(where)), notes_(notes) {}

    // Called as soon as the record's name is read, so that later notes carry it. A note about the
    // name field itself still shows the position alone.
    void setWhere(Where where) { where_ = std::move(where); }
    const Where& where() const { return where_; }

    // Each key is asked for once per record, so that counting the ones
    // found tells whether any others are there.
    bool has(const char* key) { return !field(key).isUndefined(); }
    // The field's value, undefined when it is absent: one look-up, not two.
    QJsonValue field(const char* key) {
        // Stores a view of the key, not a copy, so keys must be string literals or live as long.
        // Asking twice for a key that is present would count it twice, and finish() could then
        // miss an unknown field.
        known_.push_back(QLatin1String(key));
        QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isUndefined()) ++found_;
        return v;
    }

    QString text(const char* key, const QString& fallback = {}) {
        return textOr(key, [&fallback] { return fallback; });
    }
    // The same with a fallback made only when it is used.
    template <class Fallback>
    QString textOr(const char* key, const Fallback& makeFallback) {
        // A missing field takes the fallback silently, since older indexes lack some fields. A
        // field of the wrong type takes it too, but with a note saying what was used. An empty
        // string counts as given and is kept.
        const QJsonValue v = field(key);
        if (v.isString()) return v.toString();
        const QString fallback = makeFallback();
        if (v.isUndefined()) return fallback;
        wrong(key, QT_TRANSLATE_NOOP("ProjectIndex", "text"),
              fallback.isEmpty() ? QCoreApplication::translate("ProjectIndex", "empty")
                                 : quoted(fallback));
        return fallback;
    }

    // The record's identifier when it is a whole number of 0 or more (the
    // range is settled later); otherwise why not.
    std::optional<qint64> id(QString* problem) {
        // Writes no note itself: the reason goes to `problem`, because the new identifier that the
        // note has to mention is not known until settleIds(). A JSON null is not "absent"; it
        // falls under "not a whole number".
        const QJsonValue v = field("id");
        if (v.isUndefined()) {
            *problem = QCoreApplication::translate("ProjectIndex", "has no identifier");
            return std::nullopt;
        }
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || std::floor(d) != d) {
            *problem = QCoreApplication::translate("ProjectIndex",
                                                   "has an identifier that is not a whole number");
            return std::nullopt;
        }
        // Checked before the conversion, which is undefined for a double that qint64 cannot hold.
        // Up to 1e15 a double holds whole numbers exactly, so the cast changes nothing. Values
        // above the identifier limit but below this pass here and are caught in settleIds().
        if (d < 0 || d > 1e15) {
            *problem = outOfRange(jsonText(v));
            return std::nullopt;
        }
        return qint64(d);
    }

    // A missing field gives the fallback without a note. The bounds are inclusive, and the
    // fallback itself is not checked against them.
    int integer(const char* key, int fallback, int lo = INT_MIN, int hi = INT_MAX) {
        const QJsonValue v = field(key);
        if (v.isUndefined()) return fallback;
        const double d = v.toDouble();
        // JSON has only one kind of number, so 3.0 passes as 3 while 2.5 fails against its floor.
        // The bounds lie within int, which makes the cast below exact. A value out of bounds is
        // replaced by the fallback, not moved to the nearest bound.
        if (!v.isDouble() || !std::isfinite(d) || std::floor(d) != d || d < lo || d > hi) {
            wrong(key,
                  lo == 0 ? QT_TRANSLATE_NOOP("ProjectIndex", "whole number of 0 or more")
                          : QT_TRANSLATE_NOOP("ProjectIndex", "whole number"),
                  QString::number(fallback));
            return fallback;
        }
        return int(d);
    }

    bool boolean(const char* key, bool fallback) {
        const QJsonValue v = field(key);
        if (v.isUndefined()) return fallback;
        if (v.isBool()) return v.toBool();
        wrong(key, QT_TRANSLATE_NOOP("ProjectIndex", "true or false"),
              fallback ? QStringLiteral("true") : QStringLiteral("false"));
        return fallback;
    }

    // Looks for the text among the names and turns its position into the enumeration value, the
    // reverse of nameOf(). An unknown name and a value that is no text both end in the fallback
    // with a note.
    template <class E, size_t N>
    E choice(const char* key, const std::array<const char*, N>& names, E fallback) {
        const QJsonValue v = field(key);
        if (v.isUndefined()) return fallback;
        if (v.isString()) {
            const QString s = v.toString();
            for (size_t i = 0; i < N; ++i)
                if (s == QLatin1String(names[i])) return E(i);
        }
        wrong(key, QT_TRANSLATE_NOOP("ProjectIndex", "one of its names"), nameOf(names, fallback));
        return fallback;
    }

    // For lists and objects, whose type the caller checks. It still counts the key as known.
    QJsonValue raw(const char* key) { return field(key); }

    // Notes the fields nobody asked for: they are not kept.
    void finish() {
        // Call it last: a key not asked for by then is reported. When as many fields were found as
        // the object has, there can be no others and the search is skipped, which is the usual
        // case. With 5 fields present and 4 found, the loop names the fifth.
        if (found_ == object_.size()) return;
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (std::find(known_.begin(), known_.end(), it.key()) == known_.end())
                note(
                    QCoreApplication::translate("ProjectIndex", "has an unknown field %1, left out")
                        .arg(quoted(it.key())));
    }

    // Joins the record's description and the remark into one sentence. Descriptions start in lower
    // case because they also appear inside sentences, so the capital is set here.
    void note(const QString& what) {
        QString line = where_() + u' ' + what + u'.';
        line[0] = line[0].toUpper();
        notes_.append(line);
    }

private:
    // `expected` is the untranslated text; it is translated here, so callers only mark theirs with
    // QT_TRANSLATE_NOOP.
    void wrong(const char* key, const char* expected, const QString& used) {
        note(QCoreApplication::translate("ProjectIndex", "\"%1\" should be %2; read as %3")
                 .arg(QLatin1String(key), QCoreApplication::translate("ProjectIndex", expected),
                      used));
    }

    const QJsonObject& object_;
    Where where_;
    QStringList& notes_;
    // A record has a dozen fields: a list, not a set of strings made for each.
    std::vector<QLatin1String> known_;
    // The number of keys asked for that were present. finish() compares it with the object's size.
    qsizetype found_ = 0;
};

// An identifier as the file gave it, settled once every record is read.
struct IdSlot {
    // Where the settled identifier is to be written. Null while the record's vector can still
    // grow, because growing would move the record and leave the pointer dangling.
    int* id;
    std::optional<qint64> given;  // a whole number of 0 or more, maybe out of range
    QString problem;              // why there is none
    Where where;
    // Scenes have their texts in files named by identifier, so settleIds() words a taken
    // identifier differently for them and remembers one that was out of range.
    bool scene = false;
};

// Good for one index: the identifier lists, the file names and the record count add up over one
// read() and are not reset.
class IndexReader {
public:
    // On failure only `error` is filled, along with the format if it was recognised and notes made
    // until then. `content` is assigned as the last step of a successful read, so a half-read
    // story is not handed out.
    IndexRead result;

    explicit IndexReader(const std::set<int>& avoid) : avoid_(avoid) {}

    void read(QByteArrayView bytes) {
        // A UTF-8 byte order mark is skipped because it is not part of the JSON. Offsets in error
        // messages therefore count from the byte after it.
        if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
        if (bytes.trimmed().isEmpty()) {
            result.error =
                QCoreApplication::translate("ProjectIndex", "The project index is empty.");
            return;
        }
        QJsonParseError parseError{};
        // fromRawData() wraps the caller's bytes without copying them; they stay valid for the
        // whole call.
        const QJsonDocument doc = QJsonDocument::fromJson(
            QByteArray::fromRawData(bytes.data(), bytes.size()), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            // An error at or past the end of the content points to a file that was cut short.
            // Trimming keeps trailing blank lines from hiding that: with 100 bytes of content and
            // 5 line breaks, an offset of 100 counts as the end.
            const bool atEnd = parseError.offset >= bytes.trimmed().size();
            result.error =
                (atEnd ? QCoreApplication::translate(
                             "ProjectIndex",
                             "The project index is not valid JSON: %1 at byte %2 "
                             "(the file ends too soon).")
                       : QCoreApplication::translate(
                             "ProjectIndex", "The project index is not valid JSON: %1 at byte %2."))
                    .arg(parseError.errorString())
                    .arg(parseError.offset);
            return;
        }
        if (!doc.isObject()) {
            result.error = QCoreApplication::translate("ProjectIndex",
                                                       "The project index holds no JSON object.");
            return;
        }
        // A copy that can be changed, since migrations edit it in place before the fields are
        // read.
        QJsonObject top = doc.object();
        if (!readFormat(top)) return;

        IndexContent content;
        Fields f(top, Where::fixed(QT_TRANSLATE_NOOP("ProjectIndex", "the project index")),
                 result.notes);
        // readFormat() looked at the object directly, so the key is asked for once more here;
        // otherwise finish() would report it as unknown.
        f.raw("format");
        result.program = f.text("program");
        content.info.name = f.text("name");
        content.info.author = f.text("author");
        readSettings(f.raw("settings"), content.settings);
        // Fetched now, so that finish() knows the key, but used only after the lists are read,
        // because its defaults are counts of the records.
        const QJsonValue counters = f.raw("counters");
        const bool hasCounters = !counters.isUndefined();
        readChapters(f, content.story);
        readList(f, "characters", QT_TRANSLATE_NOOP("ProjectIndex", "character %1"), "Character",
                 content.story.characters, &IndexReader::character);
        readList(f, "locations", QT_TRANSLATE_NOOP("ProjectIndex", "location %1"), "Location",
                 content.story.locations, &IndexReader::place);
        readList(f, "items", QT_TRANSLATE_NOOP("ProjectIndex", "item %1"), "Item",
                 content.story.items, &IndexReader::place);
        f.finish();
        readCounters(hasCounters, counters, content.story);
        // Has to follow all the lists: identifiers are unique across chapters, scenes, characters,
        // locations and items together, and only now do the vectors stay put while pointers into
        // them are used.
        settleIds(content.story);
        model::deriveTotals(content.story);
        result.content = std::move(content);
    }

private:
    // Format versions, and the migration of older ones.
    bool readFormat(QJsonObject& top) {
        const QJsonValue v = top.value(QLatin1String("format"));
        const double d = v.toDouble();
        int format = FormatVersion;
        if (v.isUndefined()) {
            result.notes.append(
                QCoreApplication::translate(
                    "ProjectIndex",
                    "The project index gives no format version; read as version %1.")
                    .arg(FormatVersion));
        } else if (!v.isDouble() || !std::isfinite(d) || d < 1 || std::floor(d) != d) {
            result.notes.append(
                QCoreApplication::translate("ProjectIndex",
                                            "The project index gives the format version %1, "
                                            "which is none; read as version %2.")
                    .arg(jsonText(v), QString::number(FormatVersion)));
        } else if (d > FormatVersion) {
            // Read straight from the object, since no Fields exists yet. A missing or non-text
            // program gives an empty string and so the message without a program name.
            const QString by = top.value(QLatin1String("program")).toString();
            // Capped first, because converting a double beyond int is undefined.
            result.format = d > INT_MAX ? INT_MAX : int(d);
            result.error =
                (by.isEmpty()
                     ? QCoreApplication::translate(
                           "ProjectIndex",
                           "This project was saved in project format %1, newer than this "
                           "Quillary (%2) can read (format %3 and older). Open it with a newer "
                           "Quillary.")
                           .arg(jsonText(v), programVersion(), QString::number(FormatVersion))
                     : QCoreApplication::translate(
                           "ProjectIndex",
                           "This project was saved in project format %1 by %2, newer than this "
                           "Quillary (%3) can read (format %4 and older). Open it with a newer "
                           "Quillary.")
                           .arg(jsonText(v), by.left(80), programVersion(),
                                QString::number(FormatVersion)));
            return false;
        } else {
            format = int(d);
        }
        // 0 tells the caller that the file gave no format, although it is read as the current one.
        // A value that is no format at all is reported as the current version.
        result.format = v.isUndefined() ? 0 : format;
        // Each step turns format n into n + 1. Format 1 is the first; a new
        // format adds its step here and keeps the older ones.
        using Migration = void (*)(QJsonObject&, QStringList&);
        static const std::map<int, Migration> migrations;
        // Does not run for an index already in the current format. A missing step refuses the
        // index instead of reading fields in a shape nobody converted.
        for (int n = format; n < FormatVersion; ++n) {
            const auto step = migrations.find(n);
            if (step == migrations.end()) {
                result.error =
                    QCoreApplication::translate(
                        "ProjectIndex",
                        "The project index is in format %1, which this Quillary cannot read.")
                        .arg(format);
                return false;
            }
            step->second(top, result.notes);
        }
        return true;
    }

    // Missing settings leave the defaults without a note. Within the object each field is repaired
    // on its own, so one bad value does not cost the others.
    void readSettings(const QJsonValue& v, ProjectSettings& settings) {
        if (v.isUndefined()) return;
        if (!v.isObject()) {
            result.notes.append(QCoreApplication::translate(
                "ProjectIndex", "The project settings are not an object; defaults used."));
            return;
        }
        const QJsonObject o = v.toObject();
        Fields f(o, Where::fixed(QT_TRANSLATE_NOOP("ProjectIndex", "the project settings")),
                 result.notes);
        settings.spellingLanguage = f.text("spellingLanguage");
        settings.bookIdentifier = f.text("bookIdentifier");
        // The goals came after format 1 was first written: absent, no goal.
        settings.wordGoal = f.integer("wordGoal", 0, 0, MaxWordGoal);
        settings.deadline = readDate(f, "deadline");
        settings.wordList = textList(
            f, "wordList", QCoreApplication::translate("ProjectIndex", "word list entries"));
        settings.contactLines = textList(
            f, "contactLines", QCoreApplication::translate("ProjectIndex", "contact lines"));
        // Only a plain image file's name in the project folder: no path, so
        // that an index from elsewhere cannot point the export at other files.
        const QString cover = f.text("coverImage");
        // "Cover.JPEG" and "a.png" match; "img/a.png" has a separator, ".a.png" starts with a dot,
        // and "a.gif" has another ending, so those are left out.
        static const QRegularExpression coverName(
            QStringLiteral("^[^/\\\\.][^/\\\\]*\\.(png|jpe?g)$"),
            QRegularExpression::CaseInsensitiveOption);
        if (coverName.match(cover).hasMatch())
            settings.coverImage = cover;
        else if (!cover.isEmpty())
            f.note(QCoreApplication::translate(
                       "ProjectIndex",
                       "name the cover image \"%1\", which is no image file of the "
                       "project folder; left out")
                       .arg(cover.left(80)));
        f.finish();
    }

    // A list of texts; entries that are not text are left out with a note.
    static QStringList textList(Fields& f, const char* key, const QString& what) {
        // The notes below say "have" because both callers read the project settings, whose
        // description is plural. ["a", 3, "b"] gives a and b and one note counting 1 entry.
        QStringList texts;
        const QJsonValue list = f.raw(key);
        if (list.isArray()) {
            int dropped = 0;
            for (const QJsonValue& w : list.toArray()) {
                if (w.isString())
                    texts.append(w.toString());
                else
                    ++dropped;
            }
            if (dropped)
                f.note(QCoreApplication::translate("ProjectIndex",
                                                   "have %1 %2 that are not text, left out")
                           .arg(dropped)
                           .arg(what));
        } else if (!list.isUndefined()) {
            f.note(QCoreApplication::translate("ProjectIndex",
                                               "have a \"%1\" that is not a list; read as empty")
                       .arg(QLatin1String(key)));
        }
        return texts;
    }

    void readCounters(bool present, const QJsonValue& v, model::StoryData& story) {
        model::NameCounters& n = story.counters;
        // What the counters would be had every record been added and none deleted.
        int scenes = 0;
        // Scenes are counted over all chapters: two chapters with 3 and 4 scenes give 2 and 7.
        for (const model::ChapterEntry& e : story.chapters) scenes += int(e.scenes.size());
        // Filled in before the file's values are looked at, so every way out leaves usable
        // counters. The order must be that of the NameCounters members.
        n = {int(story.chapters.size()), scenes, int(story.characters.size()),
             int(story.locations.size()), int(story.items.size())};
        if (!present) return;
        if (!v.isObject()) {
            result.notes.append(QCoreApplication::translate(
                "ProjectIndex", "The name counters are not an object; counted from the records."));
            return;
        }
        const QJsonObject o = v.toObject();
        Fields f(o, Where::fixed(QT_TRANSLATE_NOOP("ProjectIndex", "the name counters")),
                 result.notes);
        // The count just made is the fallback, so a counter that is missing or wrong is replaced
        // singly while the others keep their stored values.
        n.ChapterCount = f.integer("chapterCount", n.ChapterCount, 0);
        n.SceneCount = f.integer("sceneCount", n.SceneCount, 0);
        n.CharacterCount = f.integer("characterCount", n.CharacterCount, 0);
        n.LocationCount = f.integer("locationCount", n.LocationCount, 0);
        n.ItemCount = f.integer("itemCount", n.ItemCount, 0);
        f.finish();
    }

    // The elements of a list; false when it is there but no list.
    std::optional<QJsonArray> list(Fields& owner, const char* key) {
        // A missing list is the same as an empty one and needs no note. Only a value of another
        // type gives nothing, and callers then leave their records empty.
        const QJsonValue v = owner.raw(key);
        if (v.isUndefined()) return QJsonArray();
        if (!v.isArray()) {
            owner.note(QCoreApplication::translate("ProjectIndex",
                                                   "has a \"%1\" that is not a list, left out")
                           .arg(QLatin1String(key)));
            return std::nullopt;
        }
        return v.toArray();
    }

    // One more record may be kept: identifiers are limited, and so is what
    // one story can hold.
    bool roomFor(const Where& where) {
        // All kinds of records share this count, as they share one range of identifiers. It
        // guarantees settleIds() a free identifier for each record kept, so its search cannot run
        // past the end.
        if (records_ < IdMax) {
            ++records_;
            return true;
        }
        // The note is made once. Later lists also ask, get false and stop without repeating it.
        if (!full_) {
            full_ = true;
            QString line = QCoreApplication::translate(
                               "ProjectIndex",
                               "%1 and all records after it were left out: a story holds at "
                               "most %2 records.")
                               .arg(where(), QString::number(IdMax));
            line[0] = line[0].toUpper();
            result.notes.append(line);
        }
        return false;
    }

    void readChapters(Fields& top, model::StoryData& story) {
        const auto chapters = list(top, "chapters");
        if (!chapters) return;
        for (qsizetype i = 0; i < chapters->size(); ++i) {
            const Where where = Where::nth(Where::kChapter, i);
            const QJsonValue v = chapters->at(i);
            if (!v.isObject()) {
                noteDropped(where);
                continue;
            }
            // Asked before the chapter is added, so no chapter exists without an entry in
            // chapterIds_. Elements that are no objects were skipped above and use up no room.
            if (!roomFor(where)) return;
            story.chapters.emplace_back();
            // The reference holds through this round, because only its scenes grow until the next
            // emplace_back().
            model::ChapterEntry& entry = story.chapters.back();
            const QJsonObject o = v.toObject();
            Fields f(o, where, result.notes);
            TChapter& c = entry.chapter;
            // The number is the position in the file, dropped elements included: after an element
            // that is no object, the next unnamed chapter is "Chapter 2".
            c.Name = f.textOr("name", [i] { return QStringLiteral("Chapter %1").arg(i + 1); });
            f.setWhere(where.named(c.Name));
            QString problem;
            const auto id = f.id(&problem);
            c.ShortDesc = f.text("shortDesc");
            c.Status = f.choice("status", kChapterStatus, TChapterStatus::Normal);
            // Derived numbers that older indexes stored: known, and ignored.
            f.has("words");
            f.has("total");
            if (const auto scenes = list(f, "scenes")) {
                for (qsizetype j = 0; j < scenes->size(); ++j) {
                    const Where sw = Where::scene(j, f.where());
                    const QJsonValue sv = scenes->at(j);
                    if (!sv.isObject()) {
                        noteDropped(sw);
                        continue;
                    }
                    // Leaves only the scene loop: the chapter itself must still reach its
                    // chapterIds_ entry below, since settleIds() finds the scenes to settle
                    // through it.
                    if (!roomFor(sw)) break;
                    entry.scenes.emplace_back();
                    scene(sv.toObject(), sw, entry.scenes.back());
                }
            }
            // Before the slot is stored, while the description already carries the chapter's name.
            // The slot then holds the position among the kept chapters, which can be lower than
            // `i`.
            f.finish();
            // Pointers into the vectors are taken once they stop growing.
            chapterIds_.push_back({story.chapters.size() - 1, id, problem, f.where()});
        }
    }

    // Adds exactly one entry to fileNames_ and one to sceneIds_ for the scene. settleIds() pairs
    // them with the scenes by position, so neither push may become conditional.
    void scene(const QJsonObject& o, const Where& where, TScene& s) {
        Fields f(o, where, result.notes);
        s.Name = f.textOr(
            "name", [&where] { return QStringLiteral("Scene %1").arg(where.position() + 1); });
        f.setWhere(where.named(s.Name));
        QString problem;
        const auto id = f.id(&problem);
        s.ShortDesc = f.text("shortDesc");
        s.Locked = f.boolean("locked", false);
        s.Status = f.choice("status", kSceneStatus, TSceneStatus::Outline);
        s.Words = f.integer("words", 0, 0);
        s.Goal = f.integer("goal", 0, 0, MaxWordGoal);
        f.has("total");  // derived, as for chapters
        // Only kept for a later comparison. The file name in use is made from the settled
        // identifier.
        fileNames_.push_back(f.text("fileName"));
        // The details came after format 1 was first written; an index
        // without them reads them as empty.
        TSceneDetails& d = s.Details;
        // -1 stands for no viewpoint. Whether another number belongs to a character cannot be told
        // yet, because the characters are read later; settleIds() checks it.
        d.Viewpoint = f.integer("viewpoint", -1, -1, IdMax - 1);
        d.Date = readDate(f, "date");
        d.Time = readTime(f, "time");
        d.When = f.text("when");
        d.Description = f.text("description");
        f.finish();
        sceneIds_.push_back({nullptr, id, problem, f.where(), true});
    }

    // An empty or missing text is no date and gets no note. A text that is no date, such as one
    // naming the 30th of February, gets one and reads as an invalid date, which the writer stores
    // as empty.
    static QDate readDate(Fields& f, const char* key) {
        const QString text = f.text(key);
        if (text.isEmpty()) return {};
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            f.note(QCoreApplication::translate("ProjectIndex",
                                               "has the date %1, which is none; read as empty")
                       .arg(quoted(text)));
        return date;
    }

    static QTime readTime(Fields& f, const char* key) {
        const QString text = f.text(key);
        if (text.isEmpty()) return {};
        QTime time = QTime::fromString(text, QStringLiteral("HH:mm"));
        // The writer's form is tried first. A text with seconds, such as 14:30:15, fails it but is
        // accepted as an ISO time.
        if (!time.isValid()) time = QTime::fromString(text, Qt::ISODate);
        if (!time.isValid())
            f.note(QCoreApplication::translate("ProjectIndex",
                                               "has the time %1, which is none; read as empty")
                       .arg(quoted(text)));
        return time;
    }

    // Leaves the record's identifier in pendingId_ and not in the record, whose address is not
    // final yet. readList() collects it right after the call.
    void character(const QJsonObject& o, const Where& where, const QString& unnamed,
                   TCharacter& r) {
        Fields f(o, where, result.notes);
        r.ShortName = f.text("shortName", unnamed);
        f.setWhere(where.named(r.ShortName));
        pendingId_ = {nullptr, f.id(&pendingId_.problem), {}, f.where(), false};
        r.FullName = f.text("fullName");
        r.Aliases = f.text("aliases");
        // No bounds are given for these numbers, so negative ones are kept; a missing one is 0.
        r.Age = f.integer("age", 0);
        r.Height = f.integer("height", 0);
        r.Weight = f.integer("weight", 0);
        r.Gender = f.choice("gender", kGender, TGender::FemaleMajor);
        r.BirthMonth = f.integer("birthMonth", 0);
        r.BirthDay = f.integer("birthDay", 0);
        r.BirthYear = f.integer("birthYear", 0);
        r.ShortDesc = f.text("shortDesc");
        r.Description = f.text("description");
        r.Locked = f.boolean("locked", false);
        f.finish();
    }

    void place(const QJsonObject& o, const Where& where, const QString& unnamed, TLocation& r) {
        Fields f(o, where, result.notes);
        r.ShortName = f.text("shortName", unnamed);
        f.setWhere(where.named(r.ShortName));
        pendingId_ = {nullptr, f.id(&pendingId_.problem), {}, f.where(), false};
        r.LongName = f.text("longName");
        r.Aliases = f.text("aliases");
        r.ShortDesc = f.text("shortDesc");
        r.Description = f.text("description");
        r.Locked = f.boolean("locked", false);
        f.finish();
    }

    // `where`: how the notes name the n-th record ("character %1"); `kind`:
    // the name a record without one gets, with its number ("Character 3"),
    // stored in the project and so not translated.
    template <class T>
    void readList(Fields& top, const char* key, const char* where, const char* kind,
                  std::vector<T>& records,
                  void (IndexReader::*read)(const QJsonObject&, const Where&, const QString&, T&)) {
        // Both no list and an empty list leave `records` as it was. The function expects it empty
        // on entry, since the slots are later matched to the records by position.
        const auto elements = list(top, key);
        if (!elements) return;
        std::vector<IdSlot> ids;
        for (qsizetype i = 0; i < elements->size(); ++i) {
            const Where shown = Where::nth(where, i);
            const QJsonValue v = elements->at(i);
            if (!v.isObject()) {
                noteDropped(shown);
                continue;
            }
            // Ends the loop but not the function, so the records already read still hand over
            // their slots below.
            if (!roomFor(shown)) break;
            records.emplace_back();
            // Numbered by the records kept, whereas `shown` counts the elements in the file. After
            // one dropped element, an unnamed first record is called "Character 1" while notes
            // place it as character 2.
            const QString unnamed =
                QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(records.size());
            (this->*read)(v.toObject(), shown, unnamed, records.back());
            ids.push_back(pendingId_);
        }
        // Safe to take addresses now, because this vector does not grow again and the story is
        // moved out only after the identifiers are settled.
        for (size_t i = 0; i < records.size(); ++i) {
            ids[i].id = &records[i].Id;
            otherIds_.push_back(ids[i]);
        }
    }

    void noteDropped(const Where& name) {
        QString where = name();
        where[0] = where[0].toUpper();
        result.notes.append(
            QCoreApplication::translate("ProjectIndex", "%1 is not an object; left out.")
                .arg(where));
    }

    // Identifiers: the first record to give one keeps it; a record whose
    // identifier is missing, out of range or taken gets the lowest free one.
    void settleIds(model::StoryData& story) {
        // Their order decides who keeps a shared identifier: a chapter, then its scenes, then the
        // next chapter, and after the book the characters, locations and items. If chapter 1 and
        // its first scene both give 4, the chapter keeps it.
        std::vector<IdSlot> slots;
        size_t sceneIndex = 0;
        std::vector<TScene*> scenes;
        for (const ChapterSlot& c : chapterIds_) {
            model::ChapterEntry& entry = story.chapters[c.position];
            slots.push_back({&entry.chapter.Id, c.given, c.problem, c.where, false});
            for (TScene& s : entry.scenes) {
                // sceneIds_ runs over the whole book and not per chapter, so the index goes on
                // from one chapter to the next.
                IdSlot slot = sceneIds_[sceneIndex++];
                slot.id = &s.Id;
                slots.push_back(slot);
                scenes.push_back(&s);
            }
        }
        slots.insert(slots.end(), otherIds_.begin(), otherIds_.end());

        std::vector<bool> taken(IdMax, false);
        // Points into `slots`, so nothing may be added to that vector from here on.
        std::vector<IdSlot*> fresh;
        for (IdSlot& slot : slots) {
            const bool inRange = slot.given && *slot.given < IdMax;
            // Every valid claim is settled in this pass before any new identifier is given out.
            // Otherwise a repaired record could take a number that a later record rightly holds.
            if (inRange && !taken[size_t(*slot.given)]) {
                taken[size_t(*slot.given)] = true;
                *slot.id = int(*slot.given);
            } else {
                fresh.push_back(&slot);
            }
        }
        // Fresh identifiers keep clear of the ones to avoid while others are free.
        std::vector<bool> avoided = taken;
        // Avoided numbers that are already taken are not subtracted twice. With 0, 1 and 4 taken
        // and 1 and 2 to avoid, only 2 is withheld, and the first two fresh identifiers are 3 and
        // 5.
        int freeCount = int(std::count(taken.begin(), taken.end(), false));
        for (int id : avoid_)
            if (id >= 0 && id < IdMax && !avoided[size_t(id)]) {
                avoided[size_t(id)] = true;
                --freeCount;
            }
        // When too few would remain, avoiding is given up altogether, so that the search below
        // still finds a number for each record.
        if (freeCount < int(fresh.size())) avoided = taken;
        // Never goes back: every number below it is taken, avoided or just given out, so one pass
        // over the range serves all fresh records.
        int next = 0;
        for (IdSlot* slot : fresh) {
            while (avoided[size_t(next)]) ++next;
            avoided[size_t(next)] = true;
            taken[size_t(next)] = true;
            *slot->id = next;
            QString why = slot->problem;  // when the file gave none
            if (slot->given && *slot->given >= IdMax) {
                why = outOfRange(QString::number(*slot->given));
                // Keyed by the new identifier, with the one the file gave as its value. A scene
                // whose identifier was merely taken gets no entry.
                if (slot->scene) result.formerSceneIds[next] = *slot->given;
            } else if (slot->given) {
                why = (slot->scene
                           ? QCoreApplication::translate(
                                 "ProjectIndex",
                                 "has the identifier %1 of an earlier record (whose text "
                                 "its file holds)")
                           : QCoreApplication::translate(
                                 "ProjectIndex", "has the identifier %1 of an earlier record"))
                          .arg(*slot->given);
            }
            QString line =
                QCoreApplication::translate("ProjectIndex", "%1 %2; it now has the identifier %3.")
                    .arg(slot->where(), why, QString::number(next));
            line[0] = line[0].toUpper();
            result.notes.append(line);
        }
        // Only after all identifiers are final, since a chapter's own may have just changed.
        // Neither value is read from the file.
        for (model::ChapterEntry& entry : story.chapters) {
            entry.chapter.Scenes = int(entry.scenes.size());
            for (TScene& s : entry.scenes) s.ChapterId = entry.chapter.Id;
        }
        for (size_t i = 0; i < scenes.size(); ++i) {
            const QString expected = sceneFileName(scenes[i]->Id);
            const QString& given = fileNames_[i];
            // A scene moved from 3 to 9 that names "scene3.rtf" is noted here as well, and its
            // file is now "scene9.rtf". A scene that names no file gets its name without a note.
            if (!given.isEmpty() && given != expected)
                result.notes.append(
                    QCoreApplication::translate("ProjectIndex",
                                                "Scene %1 names the file %2; its file is %3.")
                        .arg(quoted(scenes[i]->Name), quoted(given), expected));
            scenes[i]->FileName = expected;
        }
        // Built from the settled identifiers. When two characters gave the same number, a
        // viewpoint with that number means the earlier one, which kept it.
        std::set<int> characters;
        for (const TCharacter& c : story.characters) characters.insert(c.Id);
        for (TScene* scene : scenes) {
            // A reference, so the scene itself is corrected. The note is made before the reset,
            // while the old number is still there to show.
            int& viewpoint = scene->Details.Viewpoint;
            if (viewpoint == -1 || characters.count(viewpoint)) continue;
            result.notes.append(
                QCoreApplication::translate(
                    "ProjectIndex",
                    "Scene %1 is told from the viewpoint of the identifier %2, which "
                    "is no character's; read as none.")
                    .arg(quoted(scene->Name))
                    .arg(viewpoint));
            viewpoint = -1;
        }
    }

    struct ChapterSlot {
        // A position instead of a pointer, because the chapters' vector may still grow when the
        // slot is stored.
        size_t position;
        std::optional<qint64> given;
        QString problem;
        Where where;
    };
    std::vector<ChapterSlot> chapterIds_;
    std::vector<IdSlot> sceneIds_;  // in book order; pointers set when settled
    // Characters, then locations, then items, in the order readList() is called. Their pointers
    // are already set.
    std::vector<IdSlot> otherIds_;
    std::vector<QString> fileNames_;  // of the scenes, in book order
    // Carries one record's identifier from character() or place() to readList(), and is
    // overwritten by the next record.
    IdSlot pendingId_{};
    int records_ = 0;
    bool full_ = false;
    // A reference to the caller's set, which has to outlive the reader.
    const std::set<int>& avoid_;
};

}  // namespace

// Does not throw for a bad index: the caller has to look at `error` before using the content.
// `avoidIds` are identifiers that repaired records should not get, as long as enough others are
// free; a record that gives one of them itself keeps it.
IndexRead readIndex(QByteArrayView bytes, const std::set<int>& avoidIds) {
    IndexReader reader(avoidIds);
    reader.read(bytes);
    // The explicit move is needed: a member of a local object is not moved on return by itself,
    // and the whole story would be copied.
    return std::move(reader.result);
}

}  // namespace project
