// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/journal/JournalFormat.h"

#include "main/journal/Crc32.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr char kSnapshotMagic[] = "KXJLIST\n";
constexpr char kLogMagic[] = "KXJLOG\n";
// The log magic has seven characters, so its eight bytes include the array's terminating zero
// byte.
constexpr int kMagicSize = 8;
// Magic, version, generation, length, CRC.
constexpr int kSnapshotHeaderSize = kMagicSize + 4 + 8 + 4 + 4;
// Magic, generation, CRC.
constexpr int kLogHeaderSize = kMagicSize + 8 + 4;
// Length and CRC in front of each record.
constexpr int kRecordHeaderSize = 4 + 4;
// A record is a status text and a few numbers; anything longer is not a record of ours.
constexpr std::uint32_t kLargestRecord = 1U << 20;

// A fixed stream version keeps the encoding the same under any Qt version, so journals written by
// one build can be read by another.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

QByteArray Magic(const char* magic)
{
    return QByteArray(magic, kMagicSize);
}

void WriteFlags(QDataStream& out, bool first, bool second)
{
    // The two flags share one byte as bits 0 and 1; the readers reject any other bit.
    out << static_cast<quint8>((first ? 1U : 0U) | (second ? 2U : 0U));
}

void WriteRow(QDataStream& out, const JournalRow& row)
{
    // The order of these fields is the journal's format and must match ReadRow exactly.
    out << row.csInputPath << static_cast<qint32>(row.nSizeKB) << row.dtModified.dDays
        << static_cast<quint8>(row.dtModified.status) << row.csOutputPath << row.csStatus;
    WriteFlags(out, row.bOverwrite, row.bInBatch);
}

bool ReadRow(QDataStream& in, JournalRow* row)
{
    qint32 size = 0;
    quint8 dateStatus = 0;
    quint8 flags = 0;
    in >> row->csInputPath >> size >> row->dtModified.dDays >> dateStatus >> row->csOutputPath >> row->csStatus >>
        flags;
    // A date status beyond Empty or an unknown flag bit means the bytes are not a row of ours,
    // even when the CRC matched.
    if (dateStatus > static_cast<quint8>(DateTime::Status::Empty) || (flags & ~3U) != 0) {
        return false;
    }
    row->nSizeKB = size;
    row->dtModified.status = static_cast<DateTime::Status>(dateStatus);
    row->bOverwrite = (flags & 1U) != 0;
    row->bInBatch = (flags & 2U) != 0;
    // The stream status catches a payload that ended in the middle of a row.
    return in.status() == QDataStream::Ok;
}

void WriteBatch(QDataStream& out, const JournalBatch& batch)
{
    // One presence byte; the command's fields follow only when a batch is present.
    out << static_cast<quint8>(batch.bPresent ? 1 : 0);
    if (!batch.bPresent) {
        return;
    }
    const BatchCommand& command = batch.command;
    // The order of these fields must match ReadBatch; the arguments are written both as text and
    // as a list.
    out << command.csConverterPath << command.arguments.Text() << command.arguments.List()
        << static_cast<qint32>(command.bBildserie) << static_cast<quint32>(command.crTransparent) << command.dFramerate
        << static_cast<qint32>(batch.nCorrection);
    WriteFlags(out, batch.bEnded, batch.bStopped);
}

bool ReadBatch(QDataStream& in, JournalBatch* batch)
{
    quint8 present = 0;
    in >> present;
    // Only 0 and 1 are valid presence bytes.
    if (present > 1) {
        return false;
    }
    batch->bPresent = present != 0;
    if (!batch->bPresent) {
        return in.status() == QDataStream::Ok;
    }
    BatchCommand& command = batch->command;
    QString text;
    QStringList list;
    qint32 series = 0;
    quint32 colour = 0;
    qint32 correction = 0;
    quint8 flags = 0;
    in >> command.csConverterPath >> text >> list >> series >> colour >> command.dFramerate >> correction >> flags;
    if ((flags & ~3U) != 0) {
        return false;
    }
    command.arguments = ArgumentList::FromParts(text, list);
    command.bBildserie = series;
    command.crTransparent = colour;
    batch->nCorrection = correction;
    batch->bEnded = (flags & 1U) != 0;
    batch->bStopped = (flags & 2U) != 0;
    return in.status() == QDataStream::Ok;
}

} // namespace

QByteArray EncodeSnapshot(const JournalState& state, std::uint64_t generation)
{
    // The payload is encoded first, so that its length and CRC can go into the header in front of
    // it.
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        // The row count comes first, so that the reader knows how many rows to read before the
        // batch.
        out << static_cast<quint32>(state.rows.size());
        for (const JournalRow& row : state.rows) {
            WriteRow(out, row);
        }
        WriteBatch(out, state.batch);
    }
    QByteArray bytes = Magic(kSnapshotMagic);
    QDataStream out(&bytes, QIODevice::Append);
    out.setVersion(kStreamVersion);
    // The CRC covers only the payload; the version and length in the header are checked by their
    // own tests when decoding.
    out << static_cast<quint32>(kJournalFormatVersion) << static_cast<quint64>(generation)
        << static_cast<quint32>(payload.size()) << static_cast<quint32>(Crc32(payload));
    bytes += payload;
    return bytes;
}

bool DecodeSnapshot(const QByteArray& bytes, JournalState* state, std::uint64_t* generation)
{
    // Anything shorter than the 28-byte header, or with another magic, is rejected before any
    // field is read.
    if (bytes.size() < kSnapshotHeaderSize || !bytes.startsWith(Magic(kSnapshotMagic))) {
        return false;
    }
    QDataStream header(bytes);
    header.setVersion(kStreamVersion);
    header.skipRawData(kMagicSize);
    quint32 version = 0;
    quint64 gen = 0;
    quint32 length = 0;
    quint32 crc = 0;
    header >> version >> gen >> length >> crc;
    // The length must equal exactly the bytes after the header, so both a cut-off file and
    // trailing bytes are rejected.
    if (version != kJournalFormatVersion || static_cast<qint64>(length) != bytes.size() - kSnapshotHeaderSize) {
        return false;
    }
    const QByteArray payload = bytes.sliced(kSnapshotHeaderSize);
    if (Crc32(payload) != crc) {
        return false;
    }
    QDataStream in(payload);
    in.setVersion(kStreamVersion);
    quint32 count = 0;
    in >> count;
    // Each row takes more than a byte: a count beyond the payload's size is no count of ours.
    if (count > static_cast<quint32>(payload.size())) {
        return false;
    }
    // Rows are decoded into a separate state, so that *state and *generation change only when the
    // whole snapshot was read.
    JournalState read;
    read.rows.resize(count);
    for (JournalRow& row : read.rows) {
        if (!ReadRow(in, &row)) {
            return false;
        }
    }
    // Bytes left over after the batch make the snapshot invalid.
    if (!ReadBatch(in, &read.batch) || !in.atEnd()) {
        return false;
    }
    *state = std::move(read);
    *generation = gen;
    return true;
}

QByteArray EncodeLogHeader(std::uint64_t generation)
{
    QByteArray bytes = Magic(kLogMagic);
    QDataStream out(&bytes, QIODevice::Append);
    out.setVersion(kStreamVersion);
    out << static_cast<quint64>(generation);
    // The CRC covers the magic and the generation; since the whole 20-byte header follows from the
    // generation, DecodeLog compares bytes instead of parsing them.
    out << static_cast<quint32>(Crc32(bytes));
    return bytes;
}

QByteArray EncodeChange(const JournalChange& change)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        // The kind byte comes first, followed only by the fields of that kind.
        out << static_cast<quint8>(change.kind);
        switch (change.kind) {
        case JournalChange::Kind::RowStatus:
            out << static_cast<qint32>(change.nRow) << change.csStatus;
            break;
        case JournalChange::Kind::BatchEnd:
            out << static_cast<quint8>(change.bStopped ? 1 : 0);
            break;
        }
    }
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    // A record is its payload's length and CRC, 8 bytes in all, followed by the payload; records
    // are laid out one after another behind the log header.
    out << static_cast<quint32>(payload.size()) << static_cast<quint32>(Crc32(payload));
    record += payload;
    return record;
}

namespace {

bool DecodeChange(const QByteArray& payload, JournalChange* change)
{
    QDataStream in(payload);
    in.setVersion(kStreamVersion);
    quint8 kind = 0;
    in >> kind;
    // An unknown kind byte makes the record invalid.
    switch (static_cast<JournalChange::Kind>(kind)) {
    case JournalChange::Kind::RowStatus: {
        qint32 row = 0;
        in >> row >> change->csStatus;
        change->kind = JournalChange::Kind::RowStatus;
        change->nRow = row;
        break;
    }
    case JournalChange::Kind::BatchEnd: {
        quint8 stopped = 0;
        in >> stopped;
        change->kind = JournalChange::Kind::BatchEnd;
        change->bStopped = stopped != 0;
        break;
    }
    default:
        return false;
    }
    // A record must be used up exactly; trailing bytes make it invalid.
    return in.status() == QDataStream::Ok && in.atEnd();
}

} // namespace

std::vector<JournalChange> DecodeLog(const QByteArray& bytes, std::uint64_t generation)
{
    std::vector<JournalChange> changes;
    // A damaged header or another generation gives no changes, because a log's changes apply only
    // to the snapshot of the same generation.
    if (bytes.size() < kLogHeaderSize || bytes.left(kLogHeaderSize) != EncodeLogHeader(generation)) {
        return changes;
    }
    qsizetype offset = kLogHeaderSize;
    // A partial record header at the end is ignored.
    while (bytes.size() - offset >= kRecordHeaderSize) {
        QDataStream in(bytes.sliced(offset, kRecordHeaderSize));
        in.setVersion(kStreamVersion);
        quint32 length = 0;
        quint32 crc = 0;
        in >> length >> crc;
        if (length > kLargestRecord || bytes.size() - offset - kRecordHeaderSize < static_cast<qsizetype>(length)) {
            break; // cut off by a crash during its write
        }
        const QByteArray payload = bytes.sliced(offset + kRecordHeaderSize, length);
        JournalChange change;
        // The first bad record ends the reading, and any records behind it are dropped even when
        // they are whole.
        if (Crc32(payload) != crc || !DecodeChange(payload, &change)) {
            break;
        }
        changes.push_back(std::move(change));
        // With a 20-byte header and a 12-byte payload, the next record starts at 20 + 8 + 12 = 40.
        offset += kRecordHeaderSize + length;
    }
    // The changes read up to the first missing or bad record, in the order they were written.
    return changes;
}
