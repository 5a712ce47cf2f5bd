/*
 * Reads a four-part version number from a note inside a 64-bit ELF file, by default the running
 * program's own. readFileVersion() checks the file header, gathers the places of note blocks from
 * one of the two header tables, then reads the blocks in turn until one holds the version note.
 * Offsets and lengths taken from the file are compared with its size before the bytes are read.
 * Failures leave as VersionResourceError with an errno-style code: that of the failed system call,
 * ENOEXEC for a damaged file, or ENODATA when there is no version note.
 */
#include "platform/versionresource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// ELF64 constants we rely on.
constexpr int kElfClass64 = 2;
// Values of byte 5 of the file header: least or most significant byte first. They decide how
// Fields assembles every later number.
constexpr int kElfData2Lsb = 1;
constexpr int kElfData2Msb = 2;
constexpr std::uint32_t kShtNote = 7;
constexpr std::uint32_t kPtNote = 4;
constexpr std::uint64_t kElfHeaderSize = 64;
constexpr std::uint64_t kSectionHeaderSize = 64;
constexpr std::uint64_t kProgramHeaderSize = 56;
// Note sections of a real program are a few hundred bytes; anything far
// larger is a damaged header, and we refuse to allocate for it.
constexpr std::uint64_t kMaxNoteBlock = 1u << 20;

QString errnoText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// Damage is found by the checks here and not by a system call, so ENOEXEC serves as its error
// code.
[[noreturn]] void damaged(const QString& detail) {
    throw VersionResourceError(
        ENOEXEC, QCoreApplication::translate("VersionResource", "The program file is damaged: %1.")
                     .arg(detail));
}

// An open file read at absolute offsets; every read is checked against the
// size the file had when it was opened.
class ElfFile {
public:
    explicit ElfFile(const QString& path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            // Saved at once, because building the message may change errno.
            const int code = errno;
            throw VersionResourceError(
                code, QStringLiteral("Cannot open \"%1\": %2.").arg(path, errnoText(code)));
        }
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            // The destructor does not run when a constructor throws, so the descriptor has to be
            // closed here. errno is saved first because close() may overwrite it.
            const int code = errno;
            ::close(fd_);
            throw VersionResourceError(
                code, QStringLiteral("Cannot read \"%1\": %2.").arg(path, errnoText(code)));
        }
        // Something without a size, such as a pipe, counts as empty, and readFileVersion() then
        // refuses it as too short.
        size_ = st.st_size > 0 ? std::uint64_t(st.st_size) : 0;
    }
    ~ElfFile() { ::close(fd_); }
    // A copy would close the same descriptor a second time.
    ElfFile(const ElfFile&) = delete;
    ElfFile& operator=(const ElfFile&) = delete;

    std::uint64_t size() const { return size_; }
    bool contains(std::uint64_t offset, std::uint64_t length) const {
        // Subtracts instead of adding, since offset + length could wrap around for values from a
        // damaged file. With a size of 100, offset 90 and length 20 fail because only 10 bytes
        // remain.
        return offset <= size_ && length <= size_ - offset;
    }

    std::vector<unsigned char> read(std::uint64_t offset, std::uint64_t length,
                                    const char* what) const {
        // Checked before the buffer is made, so a wild length from the file does not lead to a
        // huge allocation.
        if (!contains(offset, length))
            damaged(
                QCoreApplication::translate("VersionResource", "%1 lies beyond the end of the file")
                    .arg(QLatin1String(what)));
        std::vector<unsigned char> buffer(length);
        std::uint64_t done = 0;
        // pread() may deliver less than asked for, so it is repeated from where it stopped; a call
        // interrupted by a signal is simply tried again.
        while (done < length) {
            const ssize_t n =
                ::pread(fd_, buffer.data() + done, length - done, off_t(offset + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                const int code = errno;
                throw VersionResourceError(
                    code, QCoreApplication::translate("VersionResource",
                                                      "Cannot read the program file: %1.")
                              .arg(errnoText(code)));
            }
            // The range was inside the file when it was opened, so an early end means that the
            // file has shrunk since.
            if (n == 0)
                damaged(QCoreApplication::translate("VersionResource",
                                                    "%1 lies beyond the end of the file")
                            .arg(QLatin1String(what)));
            done += std::uint64_t(n);
        }
        return buffer;
    }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// Fixed-size fields of a buffer in the file's byte order. Callers check that
// the buffer is long enough before they read.
class Fields {
public:
    Fields(const std::vector<unsigned char>& bytes, bool bigEndian)
        : bytes_(bytes), big_(bigEndian) {}
    // Goes from the most significant byte to the least. The bytes 01 02 give 0x0102 in a
    // big-endian file; in a little-endian one the second byte is taken first, giving 0x0201.
    std::uint64_t get(std::uint64_t at, int width) const {
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i) {
            const std::uint64_t byte = bytes_[at + std::uint64_t(big_ ? i : width - 1 - i)];
            v = (v << 8) | byte;
        }
        return v;
    }
    std::uint16_t u16(std::uint64_t at) const { return std::uint16_t(get(at, 2)); }
    std::uint32_t u32(std::uint64_t at) const { return std::uint32_t(get(at, 4)); }
    std::uint64_t u64(std::uint64_t at) const { return get(at, 8); }

private:
    // Only a reference, so the buffer must outlive this object.
    const std::vector<unsigned char>& bytes_;
    bool big_;
};

// Rounds up to a multiple of align, which must not be zero: 13 becomes 16 for an alignment of 4,
// and 16 stays 16.
std::uint64_t padded(std::uint64_t n, std::uint64_t align) {
    return (n + align - 1) / align * align;
}

// Walks the notes of one note block; true and `out` set when ours is there.
bool findVersionNote(const std::vector<unsigned char>& block, bool bigEndian, std::uint64_t align,
                     FileVersion& out) {
    const Fields f(block, bigEndian);
    const std::uint64_t size = block.size();
    std::uint64_t at = 0;
    // A note starts with three 4-byte numbers, 12 bytes in all. The subtraction is unsigned and
    // relies on `at` never passing `size`, which the break at the end of the loop ensures.
    while (size - at >= 12) {
        const std::uint64_t namesz = f.u32(at);
        const std::uint64_t descsz = f.u32(at + 4);
        const std::uint32_t type = f.u32(at + 8);
        const std::uint64_t nameAt = at + 12;
        // Name and descriptor each start on the block's alignment (8 for
        // the 64-bit property notes, 4 otherwise).
        const std::uint64_t descAt = padded(nameAt + namesz, align);
        // The last note may omit the padding after its descriptor.
        if (descAt > size || descsz > size - descAt)
            damaged(QCoreApplication::translate("VersionResource", "a note runs past its section"));
        // The lengths are compared first, so memcmp() stays inside the name, which the check above
        // has shown to lie within the block.
        const bool ours =
            namesz == sizeof kVersionNoteOwner &&
            std::memcmp(block.data() + nameAt, kVersionNoteOwner, sizeof kVersionNoteOwner) == 0;
        if (ours && type == kFileVersionNote) {
            // A note with the right owner and type but another size is reported as damage and not
            // passed over.
            if (descsz != 8)
                damaged(QCoreApplication::translate("VersionResource",
                                                    "the version note has the wrong size"));
            // Each 32-bit half holds two parts, the upper 16 bits first: 0x00010002 and 0x00030004
            // give 1.2.3.4.
            const std::uint32_t high = f.u32(descAt);
            const std::uint32_t low = f.u32(descAt + 4);
            out = FileVersion{std::uint16_t(high >> 16), std::uint16_t(high & 0xFFFF),
                              std::uint16_t(low >> 16), std::uint16_t(low & 0xFFFF)};
            return true;
        }
        at = padded(descAt + descsz, align);
        // Padding can carry `at` beyond the block: a last descriptor ending at 26 in a 26-byte
        // block moves it to 28. Without this exit, size - at would wrap to a huge number.
        if (at >= size) break;
    }
    return false;
}

// A note block as its table entry describes it. The values are unchecked until readFileVersion()
// compares them with the file.
struct Block {
    std::uint64_t offset;
    std::uint64_t size;
    std::uint64_t align;
};

// Where the two header tables of an ELF file keep what the note search
// needs, and what to say when one is damaged.
struct HeaderTable {
    const char* name;
    const char* malformed;
    const char* beyond;
    // Entries may be longer than this; collectNotes() steps by the size the file states and reads
    // just the fields it knows.
    std::uint64_t minEntrySize;
    std::uint32_t noteType;
    // Byte positions within one entry. The type is read as 32 bits, the other three as 64 bits.
    std::uint64_t typeAt, offsetAt, sizeAt, alignAt;
};

// clang-format off
constexpr HeaderTable kSectionTable{
    "the section table", "its section table is malformed",
    "the section table lies beyond the end of the file", kSectionHeaderSize, kShtNote,
    4, 0x18, 0x20, 0x30};
// The size at 0x20 is what the segment occupies in the file, not in memory, which is the one that
// matters for reading it.
constexpr HeaderTable kProgramHeaders{
    "the program headers", "its program headers are malformed",
    "the program headers lie beyond the end of the file", kProgramHeaderSize, kPtNote,
    0, 0x08, 0x20, 0x30};
// clang-format on

// Adds the note blocks that the table of `count` entries of `entrySize`
// bytes at `offset` lists.
void collectNotes(const ElfFile& file, bool big, const HeaderTable& table, std::uint64_t offset,
                  std::uint64_t count, std::uint64_t entrySize, std::vector<Block>& blocks) {
    // Also rules out an entry size of zero, by which the next check would divide.
    if (entrySize < table.minEntrySize) damaged(QString::fromLatin1(table.malformed));
    // Dividing avoids an overflow in count * entrySize. In a 1000-byte file with the table at 900,
    // 64-byte entries allow a count of at most 1. After this check the product below fits into the
    // file.
    if (offset > file.size() || count > (file.size() - offset) / entrySize)
        damaged(QString::fromLatin1(table.beyond));
    const std::vector<unsigned char> entries = file.read(offset, count * entrySize, table.name);
    const Fields t(entries, big);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = i * entrySize;
        if (t.u32(at + table.typeAt) != table.noteType) continue;
        blocks.push_back(
            {t.u64(at + table.offsetAt), t.u64(at + table.sizeAt), t.u64(at + table.alignAt)});
    }
}

}  // namespace

// Code and reason are kept separately besides being joined in the message. The reason is filled in
// last, so a percent sign in it is not taken for a place marker.
VersionResourceError::VersionResourceError(int code, const QString& reason)
    : Error(QCoreApplication::translate("VersionResource", "Version resource error. Code: %1.\n%2")
                .arg(code)
                .arg(reason)),
      code_(code),
      reason_(reason) {}

FileVersion readFileVersion(const QString& path) {
    const ElfFile file(path);
    if (file.size() < kElfHeaderSize)
        damaged(
            QCoreApplication::translate("VersionResource", "it is too short to be a program file"));
    const std::vector<unsigned char> header = file.read(0, kElfHeaderSize, "the file header");
    // The literal is split because 'E' is a hexadecimal digit and would otherwise be read as part
    // of the \x escape.
    if (std::memcmp(header.data(),
                    "\x7f"
                    "ELF",
                    4) != 0)
        damaged(QCoreApplication::translate("VersionResource", "it is not an ELF file"));
    if (header[4] != kElfClass64)
        damaged(QCoreApplication::translate("VersionResource", "it is not a 64-bit ELF file"));
    if (header[5] != kElfData2Lsb && header[5] != kElfData2Msb)
        damaged(QCoreApplication::translate("VersionResource", "its byte order is unknown"));
    const bool big = header[5] == kElfData2Msb;
    const Fields h(header, big);

    // Note blocks from the section table; from the program headers when a
    // stripped file has no section table.
    std::vector<Block> blocks;
    // File offset, entry size and entry count of the section table, at their places in the 64-bit
    // file header.
    const std::uint64_t shoff = h.u64(0x28);
    const std::uint64_t shentsize = h.u16(0x3A);
    std::uint64_t shnum = h.u16(0x3C);
    if (shoff != 0) {
        // An entry size that is too small skips this step and is refused by collectNotes(), which
        // also checks the count read here against the file size.
        if (shnum == 0 && shentsize >= kSectionHeaderSize) {
            // More than 0xff00 sections: the count is in section 0's size.
            const std::vector<unsigned char> first =
                file.read(shoff, kSectionHeaderSize, "the section table");
            shnum = Fields(first, big).u64(0x20);
        }
        // A section table, when there is one, is the only source: the program headers are not
        // tried even if it lists no version note.
        collectNotes(file, big, kSectionTable, shoff, shnum, shentsize, blocks);
    } else {
        const std::uint64_t phoff = h.u64(0x20);
        const std::uint64_t phentsize = h.u16(0x36);
        const std::uint64_t phnum = h.u16(0x38);
        // A file with neither table leaves the list empty and ends in the ENODATA error below.
        if (phoff != 0 && phnum != 0)
            collectNotes(file, big, kProgramHeaders, phoff, phnum, phentsize, blocks);
    }

    for (const Block& b : blocks) {
        if (b.size == 0) continue;
        // Checked here as well as in read(), so that a block outside the file is reported as such
        // before its size is judged.
        if (!file.contains(b.offset, b.size))
            damaged(QCoreApplication::translate("VersionResource",
                                                "a note section lies beyond the end of the file"));
        if (b.size > kMaxNoteBlock)
            damaged(QCoreApplication::translate("VersionResource",
                                                "a note section is implausibly large"));
        const std::vector<unsigned char> block = file.read(b.offset, b.size, "a note section");
        FileVersion version;
        // Any stated alignment other than 8, including 0 and 1, is treated as 4, so padded() does
        // not divide by zero. The first block with a version note decides.
        if (findVersionNote(block, big, b.align == 8 ? 8 : 4, version)) return version;
    }
    throw VersionResourceError(
        ENODATA, QStringLiteral("The program file \"%1\" has no version resource.").arg(path));
}

QString formatVersion(const FileVersion& v) {
    return QString::asprintf("%d.%d.%d.%d", int(v.major), int(v.minor), int(v.release),
                             int(v.build));
}

namespace {
// A static inside a function is created at first use, so it does not depend on the order in which
// other globals are set up.
QString& pathOverride() {
    static QString path;
    return path;
}
}  // namespace

QString programFilePath() {
    // An empty override means none, so setting an empty path brings back the program's own file.
    return pathOverride().isEmpty() ? QCoreApplication::applicationFilePath() : pathOverride();
}

void setProgramFilePathOverride(const QString& path) {
    pathOverride() = path;
}

// Opens and parses the file anew at each call, and lets the errors of readFileVersion() through to
// the caller.
QString GetAppVersionString() {
    return formatVersion(readFileVersion(programFilePath()));
}

}  // namespace platform
