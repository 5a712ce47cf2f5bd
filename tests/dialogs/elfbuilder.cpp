/*
 * Builds small ELF images in memory that carry a list of notes. build() lays the notes out as one
 * block and makes them reachable in one of two ways, by a section table at the end or by a single
 * program header at the front. Offsets are worked out before the bytes are appended, so the order
 * of the appends must match them. The last two functions read and change finished little-endian
 * images.
 */
#include "tests/dialogs/elfbuilder.h"

namespace elfbuilder {
namespace {

class Writer {
public:
    explicit Writer(bool big) : big_(big) {}
    // Writes the low "width" bytes in the chosen byte order: put(0x0102, 2) gives 01 02 if
    // big-endian, else 02 01.
    void put(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (big_ ? width - 1 - i : i);
            bytes.append(char((value >> shift) & 0xFF));
        }
    }
    // Aligns to the start of this writer's own bytes, so a block padded to 4 must also be placed
    // at a multiple of 4.
    void pad(int align) {
        while (bytes.size() % align) bytes.append('\0');
    }
    QByteArray bytes;

private:
    bool big_;
};

QByteArray notesBlock(const std::vector<Note>& notes, bool big) {
    Writer w(big);
    for (const Note& n : notes) {
        // The stored size counts the closing NUL but not the padding: "abcd" gives 5 and takes up
        // 8 bytes.
        w.put(std::uint64_t(n.name.size() + 1), 4);
        w.put(std::uint64_t(n.desc.size()), 4);
        w.put(n.type, 4);
        w.bytes.append(n.name);
        w.bytes.append('\0');
        w.pad(4);
        w.bytes.append(n.desc);
        w.pad(4);
    }
    return w.bytes;
}

// Always 64 bytes in the 64-bit layout; elfClass changes only its own byte.
void header(Writer& w, const Options& o, std::uint64_t phoff, std::uint16_t phnum,
            std::uint64_t shoff, std::uint16_t shnum) {
    w.bytes.append(
        "\x7f"
        "ELF",
        4);
    w.bytes.append(char(o.elfClass));
    w.bytes.append(char(o.bigEndian ? 2 : 1));
    w.bytes.append(char(1));              // EI_VERSION
    w.bytes.append(QByteArray(9, '\0'));  // OS ABI and padding
    w.put(2, 2);                          // ET_EXEC
    w.put(62, 2);                         // x86-64
    w.put(1, 4);                          // e_version
    w.put(0, 8);                          // e_entry
    w.put(phoff, 8);
    w.put(shoff, 8);
    w.put(0, 4);   // e_flags
    w.put(64, 2);  // e_ehsize
    w.put(56, 2);  // e_phentsize
    w.put(phnum, 2);
    w.put(64, 2);  // e_shentsize
    w.put(shnum, 2);
    w.put(shnum ? shnum - 1 : 0, 2);  // e_shstrndx: the last section
}

void section(Writer& w, std::uint32_t name, std::uint32_t type, std::uint64_t offset,
             std::uint64_t size, std::uint64_t align) {
    w.put(name, 4);
    w.put(type, 4);
    w.put(type == 7 ? 2 : 0, 8);  // SHF_ALLOC for the notes
    w.put(0, 8);                  // sh_addr
    w.put(offset, 8);
    w.put(size, 8);
    w.put(0, 4);  // sh_link
    w.put(0, 4);  // sh_info
    w.put(align, 8);
    w.put(0, 8);  // sh_entsize
}

}  // namespace

QByteArray versionDesc(std::uint16_t major, std::uint16_t minor, std::uint16_t release,
                       std::uint16_t build, bool bigEndian) {
    Writer w(bigEndian);
    w.put((std::uint64_t(major) << 16) | minor, 4);
    w.put((std::uint64_t(release) << 16) | build, 4);
    return w.bytes;
}

QByteArray build(const std::vector<Note>& notes, const Options& o) {
    const QByteArray block = notesBlock(notes, o.bigEndian);
    Writer w(o.bigEndian);
    if (!o.sectionTable) {
        // The notes follow the 64-byte header and one 56-byte program header, at 120.
        constexpr std::uint64_t notesAt = 64 + 56;
        header(w, o, 64, 1, 0, 0);
        w.put(4, 4);  // PT_NOTE
        w.put(4, 4);  // PF_R
        w.put(notesAt, 8);
        w.put(0, 8);  // p_vaddr
        w.put(0, 8);  // p_paddr
        w.put(std::uint64_t(block.size()), 8);
        w.put(std::uint64_t(block.size()), 8);
        w.put(4, 8);  // p_align
        w.bytes.append(block);
        return w.bytes;
    }
    // The length is explicit because the text holds NULs. The names start at 1 and 16, the numbers
    // passed to section() below.
    const QByteArray names("\0.note.quillary\0.shstrtab\0", 26);
    const std::uint64_t namesAt = kNotesOffset + std::uint64_t(block.size());
    std::uint64_t tableAt = namesAt + std::uint64_t(names.size());
    // Rounds up to a multiple of 8, as pad(8) does below; 126 becomes 128.
    tableAt = (tableAt + 7) / 8 * 8;
    header(w, o, 0, 0, tableAt, 3);
    // Lands right behind the header, so kNotesOffset must equal its 64 bytes.
    w.bytes.append(block);
    w.bytes.append(names);
    w.pad(8);
    // Entry 0 of a section table is reserved and all zeros.
    section(w, 0, 0, 0, 0, 0);
    section(w, 1, 7, kNotesOffset, std::uint64_t(block.size()), 4);
    section(w, 16, 3, namesAt, std::uint64_t(names.size()), 1);
    return w.bytes;
}

// Reads the section table's offset from the header at 0x28, last byte first, so it is right only
// for little-endian images.
std::uint64_t sectionTableOffset(const QByteArray& elf) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | std::uint8_t(elf[0x28 + i]);
    return v;
}

// Overwrites in place, low byte first whatever the image's byte order; at + width must stay within
// the image.
void poke(QByteArray& elf, std::uint64_t at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) elf[qsizetype(at) + i] = char((value >> (8 * i)) & 0xFF);
}

}  // namespace elfbuilder
