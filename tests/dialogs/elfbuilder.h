#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

// Small ELF64 files made in memory for the version reader's tests.
namespace elfbuilder {

struct Note {
    QByteArray name;  // without the terminating zero
    std::uint32_t type = 0;
    QByteArray desc;
};

struct Options {
    bool bigEndian = false;
    unsigned char elfClass = 2;  // 64-bit
    bool sectionTable = true;    // false: the notes are found through a PT_NOTE program header only
};

// The file version descriptor: two 32-bit words, most significant first.
QByteArray versionDesc(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                       std::uint16_t build, bool bigEndian = false);
QByteArray build(const std::vector<Note>& notes, const Options& options = {});

// Offsets inside a file made by build() with a section table, for damaging it.
inline constexpr int kNotesOffset = 64;
std::uint64_t sectionTableOffset(const QByteArray& elf);
// Overwrites an integer of `width` bytes at `at` (little-endian files).
void poke(QByteArray& elf, std::uint64_t at, std::uint64_t value, int width);

}  // namespace elfbuilder
