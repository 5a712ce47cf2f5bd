#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>

// The story's records. A chapter holds its scenes in the story (see
// model/story.h); each scene also names its chapter by ChapterId, which is
// what its list row shows.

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
    // Kept by the story from its scenes: how many it holds, their words,
    // and the words of the book up to its end.
    int Scenes = 0;
    int Words = 0;
    int Total = 0;
    QString ShortDesc;
    TChapterStatus Status = TChapterStatus::Normal;

    bool operator==(const TChapter&) const = default;
};

// What the scene details strip under the editor holds: whose point of view
// the scene is told from (a character's identifier, -1 for none), when it
// happens in the story (a date with an optional time, and a free text for
// calendars that are not ours: "Third Age 3019", "Day 4"), and a description
// longer than the list's short one.
struct TSceneDetails {
    int Viewpoint = -1;
    QDate Date;
    QTime Time;
    QString When;
    QString Description;

    bool operator==(const TSceneDetails&) const = default;
};

struct TScene {
    int Id = 0;
    int ChapterId = 0;
    QString Name;
    QString ShortDesc;
    int Words = 0;
    int Total = 0;  // the chapter's words up to this scene's end, kept by the story
    QString FileName;
    TSceneStatus Status = TSceneStatus::Outline;
    bool Locked = false;  // its text is read-only in the editor
    TSceneDetails Details;
    int Goal = 0;  // the words it should reach; 0 for none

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
    QString Description;
    bool Locked = false;

    bool operator==(const TCharacter&) const = default;
};

struct TLocation {
    int Id = 0;
    QString ShortName;
    QString LongName;
    QString Aliases;
    QString ShortDesc;
    QString Description;
    bool Locked = false;

    bool operator==(const TLocation&) const = default;
};

// Items have exactly the fields of a location.
using TItem = TLocation;

// Identifiers are 0 .. IdMax - 1, one pool for all five kinds.
constexpr int IdMax = 10000;
