#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "model/idpool.h"
#include "model/records.h"
#include "model/reorder.h"
#include "model/rows.h"
#include "model/undostack.h"

namespace model {

// An operation was refused; the story is as it was. The text is for the author.
class StoryError : public std::runtime_error {
public:
    explicit StoryError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

struct ChapterEntry {
    TChapter chapter;
    std::vector<TScene> scenes;  // in book order

    bool operator==(const ChapterEntry&) const = default;
};

// How many records of each kind were ever added, deleted ones included: the
// number in a new record's default name comes from here, so a new name
// repeats none in use unless the author renamed or renumbered.
struct NameCounters {
    int ChapterCount = 0;
    int SceneCount = 0;  // scenes of all chapters together
    int CharacterCount = 0;
    int LocationCount = 0;
    int ItemCount = 0;

    bool operator==(const NameCounters&) const = default;
};

// The whole story as plain values: what a project saves and loads.
struct StoryData {
    std::vector<ChapterEntry> chapters;  // in book order
    std::vector<TCharacter> characters;  // in order of addition
    std::vector<TLocation> locations;
    std::vector<TItem> items;
    NameCounters counters;

    bool operator==(const StoryData&) const = default;
};

// Sets the chapters' words and the running totals from the scenes' words
// (see Story). The positions of the rows whose numbers changed are added to
// the lists given: chapter positions, and scene positions by chapter position.
void deriveTotals(StoryData& data, std::vector<int>* chapterRows = nullptr,
                  std::map<int, std::vector<int>>* sceneRows = nullptr);

// The story: chapters in book order, each holding its scenes in order, and
// the characters, locations and items. Every change goes through a method
// here, which refuses bad input with StoryError before it changes anything,
// and tells the lists what changed through the row signals below.
//
// Outline changes (chapters and scenes) are undoable steps. Bible changes
// and word counts are not, and leave the outline history alone.
//
// A scene's Words is the editor's count of its text; the rest follows from
// it and the story keeps it so through every change: a scene's Total runs
// through its chapter, a chapter's Words are its scenes' and its Total runs
// through the book.
//
// New records get the default texts of their kind: "Chapter n" and "Scene n"
// with n the kind's counter after the add (scenes count across chapters);
// "Character n", "Location n" and "Item n" with n the counter before it.
class Story : public QObject {
    Q_OBJECT
public:
    // Seeds the identifier generator from a high-resolution clock.
    explicit Story(QObject* parent = nullptr);
    // A fixed seed draws the same identifiers for the same operations.
    explicit Story(std::uint32_t seed, QObject* parent = nullptr);
    ~Story() override;

    // --- Reading

    const StoryData& data() const { return data_; }
    const std::vector<ChapterEntry>& chapters() const { return data_.chapters; }
    const std::vector<TCharacter>& characters() const { return data_.characters; }
    const std::vector<TLocation>& locations() const { return data_.locations; }
    const std::vector<TItem>& items() const { return data_.items; }
    const NameCounters& counters() const { return data_.counters; }

    int chapterPosition(int chapterId) const;  // -1 when no chapter has it
    const TChapter* findChapter(int id) const;
    const TScene* findScene(int id) const;
    // Empty for an identifier that is no chapter's.
    const std::vector<TScene>& scenesOf(int chapterId) const;

    bool isLiveId(int id) const { return ids_.isLive(id); }
    int freeIds() const { return ids_.freeCount(); }

    // --- Rows: what a list shows, top to bottom. Bible lists come in the
    // order of addition; a sorted list sorts them itself. The scenes of an
    // unknown chapter are no rows. row() throws StoryError past the end.

    int rowCount(ListRef list) const;
    Row row(ListRef list, int pos) const;
    std::vector<Row> rows(ListRef list) const;

    // --- The whole story

    // Replaces the story, for a project being opened. Refuses identifiers
    // outside 0..IdMax-1 or used twice and negative counters; sets each
    // scene's ChapterId and each chapter's Scenes from where they stand, and
    // the totals and chapters' words from the scenes' words.
    // Clears the outline history; sends storyReset().
    void load(StoryData data);
    void clear();

    // --- Outline: each call that changes something is one undoable step

    // n chapters at the end, as n single adds would make them. Returns their
    // identifiers. When fewer than n identifiers are free nothing is added.
    QList<int> addChapters(int n = 1);
    // Chapters with their scenes at the end, in one step: each record as
    // given (name, description, status, words; Id, ChapterId, FileName and
    // the chapters' counts are set here). Blank names are refused. Returns
    // the chapters as added, with their identifiers.
    std::vector<ChapterEntry> appendChapters(std::vector<ChapterEntry> entries);
    // n scenes at the end of a chapter, or before its scene at position
    // `at` (0 .. its scene count).
    QList<int> addScenes(int chapterId, int n = 1, int at = -1);
    // Chapters go with their scenes; their identifiers may be issued again.
    void deleteChapters(const QList<int>& chapterIds);
    void deleteScenes(const QList<int>& sceneIds);
    // A chapter or a scene. A name that is empty or blank is refused.
    void rename(int id, const QString& name);
    void setShortDesc(int id, const QString& shortDesc);
    void setChapterStatus(int chapterId, TChapterStatus status);
    void setSceneStatus(int sceneId, TSceneStatus status);
    // "Chapter n" / "Scene n" by position, from 1; counters stay.
    void renumberChapters();
    void renumberScenes(int chapterId);
    // Drag and drop within a list, with the drop row rules of dropOrder().
    // dropId names the record of the drop row, -1 for none (to the end).
    void moveChapters(const QList<int>& chapterIds, int dropId);
    // Scenes of one chapter; the drop row is a scene of that chapter.
    void moveScenes(const QList<int>& sceneIds, int dropId);
    // To the end of the chapter, in book order; their ChapterId follows.
    void moveScenesToChapter(const QList<int>& sceneIds, int chapterId);
    // The manage dialogs' OK: Name, ShortDesc and Status of each record
    // given, found by Id, in one step. Other fields are not read.
    void applyOutlineEdits(const std::vector<TChapter>& chapters,
                           const std::vector<TScene>& scenes);
    // The scene details strip: viewpoint, date and time, "when" and
    // description of a scene, in one step. A viewpoint must be -1 or a
    // character's identifier. Keystrokes typed into the description (or
    // the "when" text) one after another join one step, unless `typed` is
    // false (a whole value entered at once, as in the outline).
    void setSceneDetails(int sceneId, const TSceneDetails& details, bool typed = true);

    // Locks or unlocks a scene's text; like the bible's locks, not part of
    // the outline history.
    void setSceneLocked(int sceneId, bool locked);

    // --- Word counts, kept by the editor; not part of the outline history

    // The editor's count of a scene's text; the totals follow. Throws for
    // an identifier that is no scene's.
    void setSceneWords(int sceneId, int words);

    // --- Bible

    int addCharacter();
    int addLocation();
    int addItem();
    // Scenes told from a deleted character's viewpoint lose it.
    void deleteCharacters(const QList<int>& ids);
    void deleteLocations(const QList<int>& ids);
    void deleteItems(const QList<int>& ids);
    // Records found by Id take every other field from the ones given; one
    // change. What they then hold is their committed state.
    void updateCharacters(const std::vector<TCharacter>& records);
    void updateLocations(const std::vector<TLocation>& records);
    void updateItems(const std::vector<TItem>& records);

    // nullptr unless a record of that kind has the identifier.
    const TCharacter* findCharacter(int id) const;
    const TLocation* findLocation(int id) const;
    const TItem* findItem(int id) const;

    // The details panels' edits: the record found by Id takes every field
    // but Locked from the one given at once, so nothing typed is ever lost,
    // and the state it had before its first uncommitted edit is kept until
    // commitRecord() or discardRecord(). A locked record refuses edits.
    void editCharacter(const TCharacter& record);
    void editLocation(const TLocation& record);
    void editItem(const TItem& record);
    // Whether a bible record differs from its committed state.
    bool hasUncommitted(int id) const;
    // Keeps the record as it stands.
    void commitRecord(int id);
    // Puts the record back to its committed state.
    void discardRecord(int id);
    // Locks or unlocks a bible record; its uncommitted edits stay.
    void setLocked(int id, bool locked);

    // --- Outline history. Identifiers of records the history can bring
    // back stay kept from new records while others are free; an add that
    // needs them clears the history first.

    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    void undo();
    void redo();
    void clearHistory();

    // Grows with every change (undo and redo included); a project compares
    // it with the value it saved at.
    quint64 generation() const { return generation_; }

Q_SIGNALS:
    // Each signal comes when the story already holds the change. Positions
    // are ascending. A slot reads the story; it must not change it.

    // Rows now at these positions are new.
    void rowsInserted(model::ListRef list, const QList<int>& positions);
    // The rows that stood at these positions are gone; ids are their
    // records', in the same order. A deleted chapter's scenes go with it
    // without a notice of their own.
    void rowsRemoved(model::ListRef list, const QList<int>& positions, const QList<int>& ids);
    // Same rows, new order: the row now at position i stood at order[i].
    void rowsMoved(model::ListRef list, const QList<int>& order);
    // The cells of these rows changed.
    void rowsChanged(model::ListRef list, const QList<int>& positions);
    // Anything may have changed: rebuild every list.
    void storyReset();
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void generationChanged(quint64 generation);

private:
    // Where a live record stands.
    struct Place {
        ListKind kind = ListKind::Chapters;
        int outer = -1;  // chapter position, or position in a bible list
        int inner = -1;  // scene position within its chapter
    };
    struct FieldEdit;
    struct SceneGroup;
    class ChaptersStep;
    class ScenesStep;
    class ReorderStep;
    class MoveToChapterStep;
    class FieldsStep;

    const Place* place(int id) const;         // nullptr unless live
    int requireChapter(int chapterId) const;  // position; throws
    Place requireScene(int sceneId) const;    // throws
    void reserveIds(int n, const QString& what);
    void run(std::unique_ptr<UndoCommand> step, bool merging = false);
    // Clears the viewpoints that name no character (one deleted, or brought
    // back by the history after its character went); notifies when `notify`.
    void dropLostViewpoints(bool notify);
    void afterChange();
    void historyMoved(bool couldUndo, bool couldRedo);

    // The primitives the steps are made of; each sends its row signals.
    void insertChapters(const std::vector<int>& positions, std::vector<ChapterEntry>&& entries);
    std::vector<ChapterEntry> takeChapters(const std::vector<int>& positions);
    void insertScenes(int chapterPos, const std::vector<int>& positions,
                      std::vector<TScene>&& scenes);
    std::vector<TScene> takeScenes(int chapterPos, const std::vector<int>& positions);
    void reorder(ListRef list, const Order& order);
    void applyFields(const std::vector<FieldEdit>& edits, bool after);
    void sceneCountChanged(int chapterPos);
    // Derives the chapters' words and the running totals again; sends
    // rowsChanged for the rows whose numbers changed when `notify`.
    void deriveTotals(bool notify);
    // Sends rowsChanged for the chapter rows and, per chapter position, the
    // scene rows given (any order, repeats allowed).
    void outlineRowsChanged(std::vector<int> chapterRows,
                            std::map<int, std::vector<int>> sceneRows);

    FieldEdit editOf(int id) const;  // before and after as the record stands; throws
    void editOutline(std::vector<FieldEdit> edits);
    void moveWithin(ListRef list, int count, std::vector<int> selected, int dropRow);
    template <class T>
    int addBible(ListKind kind, std::vector<T>& records, int& counter, const QString& word,
                 T record);
    template <class T>
    void deleteBible(ListKind kind, std::vector<T>& records, const QList<int>& ids);
    template <class T>
    void updateBible(ListKind kind, std::vector<T>& records, const std::vector<T>& given);
    template <class T>
    const T* findBible(ListKind kind, const std::vector<T>& records, int id) const;
    template <class T>
    void editBible(ListKind kind, std::vector<T>& records, std::map<int, T>& committed,
                   const T& given);
    // The bible record with this identifier; throws.
    struct BibleRef {
        ListKind kind;
        int pos;
    };
    BibleRef requireBible(int id) const;
    void bibleRowChanged(BibleRef ref);

    StoryData data_;
    // Committed states of bible records with uncommitted edits, by Id.
    std::map<int, TCharacter> committedCharacters_;
    std::map<int, TLocation> committedPlaces_;  // locations and items
    IdPool ids_;  // before history_: its steps release their holds on it
    UndoStack history_;
    quint64 generation_ = 0;
    mutable std::vector<Place> places_;
    mutable bool placesStale_ = true;
};

}  // namespace model
