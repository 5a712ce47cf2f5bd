#pragma once

#include <QString>
#include <cstdint>
#include <random>
#include <vector>

class QPlainTextEdit;

// The story's records for one run: five growable arrays with their counts and
// one pool of identifiers shared by all kinds. Records are never changed after
// the add that made them; list rows hold text copies of their values.

enum class TChapterStatus : std::uint8_t { Normal, UnusedChapter };
enum class TSceneStatus : std::uint8_t { Outline, Draft, Edit1, Edit2, Done, UnusedScene };
enum class TGender : std::uint8_t {
    FemaleMajor,
    FemaleMinor,
    MaleMajor,
    MaleMinor,
    OtherMajor,
    OtherMinor
};

struct TChapter {
    int Id = 0;
    QString Name;
    int Scenes = 0;
    int Words = 0;
    int Total = 0;
    QString ShortDesc;
    TChapterStatus Status = TChapterStatus::Normal;

    bool operator==(const TChapter&) const = default;
};

struct TScene {
    int Id = 0;
    int ChapterId = 0;
    QString Name;
    QString ShortDesc;
    int Words = 0;
    int Total = 0;
    QString FileName;
    TSceneStatus Status = TSceneStatus::Outline;

    bool operator==(const TScene&) const = default;
};

struct TCharacter {
    int Id = 0;
    QString ShortName;
    QString FullName;
    QString Aliases;
    int Age = 0;
    int Height = 0;
    int Weight = 0;
    TGender Gender = TGender::FemaleMajor;
    int BirthMonth = 0;
    int BirthDay = 0;
    int BirthYear = 0;
    QString ShortDesc;
    QPlainTextEdit* Description = nullptr;  // never set: no operation links a record to a memo
    bool Locked = false;

    bool operator==(const TCharacter&) const = default;
};

struct TLocation {
    int Id = 0;
    QString ShortName;
    QString LongName;
    QString Aliases;
    QString ShortDesc;
    QPlainTextEdit* Description = nullptr;
    bool Locked = false;

    bool operator==(const TLocation&) const = default;
};

using TItem = TLocation;

constexpr int IdMax = 10000;

struct StoryState {
    std::vector<TChapter> Chapters;
    int ChapterCount = 0;
    std::vector<TScene> Scenes;
    int SceneCount = 0;
    std::vector<TCharacter> Characters;
    int CharacterCount = 0;
    std::vector<TLocation> Locations;
    int LocationCount = 0;
    std::vector<TItem> Items;
    int ItemCount = 0;
    std::vector<int> Ids;
    int IdCount = 0;

    // Fast duplicate check beside Ids; same answer as scanning Ids.
    std::vector<bool> issued = std::vector<bool>(IdMax, false);
    std::mt19937 generator;
};

// The run's story state. Tests start from a fresh one with resetStory().
StoryState& story();
// Seeds the identifier generator once from a high-resolution clock.
void seedStory();
void resetStory(std::uint32_t seed);

// --- Identifiers (story/identifiers.cpp)
// Throws platform::Error when all IdMax identifiers of the run are issued.
// Adds call it before they grow their array, so no half-made record is left.
void requireFreeId();
// Draws a fresh identifier uniformly from 0 to IdMax - 1 and appends it to Ids.
int issueId();
