// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/VersionRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <elf.h>

namespace platform {
namespace {

constexpr char kSectionName[] = ".note.kestrix.version";
constexpr char kNoteName[] = "Kestrix";
constexpr std::uint32_t kNoteType = 1;

// Copies sizeof(T) bytes from offset straight into out, in the host's byte order. Fails on a
// negative offset, a failed seek or a short read.
template <typename T> bool ReadAt(QFile& file, qint64 offset, T& out)
{
    if (offset < 0 || !file.seek(offset)) {
        return false;
    }
    return file.read(reinterpret_cast<char*>(&out), sizeof(T)) == static_cast<qint64>(sizeof(T));
}

// Finds the version section of a 64-bit little-endian ELF file; returns its file range.
bool FindSection(QFile& file, qint64& offset, qint64& size)
{
    // This reads the file header, which fixes where the section headers are and which of them
    // names the others.
    Elf64_Ehdr header{};
    if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum) {
        // Rejects files that are not 64-bit little-endian ELF, whose section header size differs
        // from Elf64_Shdr, or whose name-table index is not below the section count. A file with
        // no sections fails here too.
        return false;
    }
    const qint64 fileSize = file.size();
    Elf64_Shdr names{};
    // The section header of the name string table lies at e_shoff plus its index times the header
    // size.
    if (!ReadAt(file, static_cast<qint64>(header.e_shoff + header.e_shstrndx * sizeof(Elf64_Shdr)), names)) {
        return false;
    }
    for (unsigned index = 0; index < header.e_shnum; ++index) {
        Elf64_Shdr section{};
        if (!ReadAt(file, static_cast<qint64>(header.e_shoff + index * sizeof(Elf64_Shdr)), section)) {
            return false;
        }
        // Sections that are not notes, or whose name offset lies past the end of the string table,
        // are skipped.
        if (section.sh_type != SHT_NOTE || section.sh_name >= names.sh_size) {
            continue;
        }
        // The read includes the terminating zero of kSectionName, so a longer name that only
        // begins the same way does not match.
        char name[sizeof(kSectionName)] = {};
        if (!file.seek(static_cast<qint64>(names.sh_offset + section.sh_name)) ||
            file.read(name, sizeof(name)) != static_cast<qint64>(sizeof(name)) ||
            std::memcmp(name, kSectionName, sizeof(kSectionName)) != 0) {
            continue;
        }
        // The range check subtracts instead of adding sh_offset and sh_size, so a huge size cannot
        // overflow. A matching section that does not fit in the file ends the search with failure
        // rather than being skipped.
        if (section.sh_offset > static_cast<std::uint64_t>(fileSize) ||
            section.sh_size > static_cast<std::uint64_t>(fileSize) - section.sh_offset) {
            return false;
        }
        offset = static_cast<qint64>(section.sh_offset);
        size = static_cast<qint64>(section.sh_size);
        return true;
    }
    return false;
}

} // namespace

QString ReadVersionRecord(const QString& programFile)
{
    QFile file(programFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    qint64 offset = 0;
    qint64 size = 0;
    if (!FindSection(file, offset, size)) {
        return QString();
    }
    // The note as laid out here: the note header, the name with its zero padded to 8 bytes, then
    // four 32-bit parts.
    struct Note
    {
        Elf64_Nhdr header;
        char name[8];
        std::uint32_t parts[4];
    } note{};
    // Every size, the type and the name must match exactly; a section shorter than Note is
    // rejected before it is read.
    if (size < static_cast<qint64>(sizeof(Note)) || !ReadAt(file, offset, note) ||
        note.header.n_namesz != sizeof(kNoteName) || note.header.n_descsz != sizeof(note.parts) ||
        note.header.n_type != kNoteType || std::memcmp(note.name, kNoteName, sizeof(kNoteName)) != 0) {
        return QString();
    }
    // Each part is a 16-bit word in the fixed version record of the original format.
    QString text;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            text += u',';
        }
        // Only the low 16 bits of each part are used. Example: parts 1, 2, 70000, 4 give
        // "1,2,4464,4".
        text += QString::number(note.parts[i] & 0xFFFFu);
    }
    return text;
}

QString OwnProgramFile()
{
    // symLinkTarget is empty when /proc/self/exe is not a readable link; the path Qt reports is
    // used then.
    const QString link = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!link.isEmpty()) {
        return link;
    }
    return QCoreApplication::applicationFilePath();
}

} // namespace platform
