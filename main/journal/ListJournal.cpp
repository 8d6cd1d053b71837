// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/journal/ListJournal.h"

#include "common/platform/StringTable.h"
#include "main/engine/run/RowOutcome.h"
#include "main/input/CompareRows.h"
#include "main/input/EINGABE_DATEN.h"
#include "main/input/InputListModel.h"
#include "main/input/InputRows.h"
#include "main/journal/JournalFiles.h"
#include "main/journal/JournalFormat.h"
#include "main/journal/JournalWriter.h"
#include "main/journal/ResumeRows.h"
#include "resources/MainStringIds.h"

#include <QFile>

namespace {

// Existence is reported apart from readability: an existing file that cannot be opened comes back
// as empty bytes with exists true, so Open treats it like any snapshot that fails to decode.
QByteArray ReadWholeFile(const QString& path, bool* exists)
{
    QFile file(path);
    *exists = file.exists();
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

ListJournal::OpenResult ListJournal::Open(const QString& folder)
{
    OpenResult result;
    std::unique_ptr<JournalSlot> slot = JournalSlot::TakeFirstFree(folder, &result.nError);
    // The result goes back with a null journal and whatever nError TakeFirstFree left in it.
    if (!slot) {
        return result;
    }
    JournalState state;
    std::uint64_t generation = 0;
    bool exists = false;
    const QByteArray snapshot = ReadWholeFile(slot->SnapshotPath(), &exists);
    // There are three cases. With no snapshot file the state is empty at generation 0. A snapshot
    // that fails decoding is set aside with its log, and the state also starts empty. A good
    // snapshot is brought up to date by the changes in its log.
    if (exists && !DecodeSnapshot(snapshot, &state, &generation)) {
        // Kept for whoever wants to look at it; its log belongs to it.
        result.csSetAside = SetJournalFileAside(slot->SnapshotPath());
        SetJournalFileAside(slot->LogPath());
        // When setting the file aside gives back no name, the snapshot's own path is reported, so
        // csSetAside is never empty after a bad snapshot.
        if (result.csSetAside.isEmpty()) {
            result.csSetAside = slot->SnapshotPath();
        }
        state = JournalState();
        generation = 0;
    } else if (exists) {
        bool logExists = false;
        // A missing log reads as empty bytes, and logExists is not consulted. DecodeLog yields
        // nothing for a log of another generation, so a log left from an older snapshot adds no
        // changes.
        for (const JournalChange& change : DecodeLog(ReadWholeFile(slot->LogPath(), &logExists), generation)) {
            ApplyChange(state, change);
        }
    }
    MarkInterruptedRows(state);
    // The constructor is private, so make_unique cannot reach it and the object is built with new.
    result.journal.reset(new ListJournal(std::move(slot), std::move(state), generation));
    return result;
}

ListJournal::ListJournal(std::unique_ptr<JournalSlot> slot, JournalState state, std::uint64_t generation)
    : m_pSlot(std::move(slot)), m_restored(state), m_batch(state.batch),
      m_csWorking(platform::LoadString(IDS_STATUS_WORKING))
{
    // A zero-interval single shot fires once the event loop regains control. Many list signals in
    // one pass therefore lead to a single snapshot.
    m_listTimer.setSingleShot(true);
    m_listTimer.setInterval(0);
    connect(&m_listTimer, &QTimer::timeout, this, &ListJournal::WritePendingList);
    // Creating the writer starts its thread, which first writes this state as the snapshot of
    // generation + 1 with an empty log.
    m_pWriter =
        std::make_unique<JournalWriter>(m_pSlot->SnapshotPath(), m_pSlot->LogPath(), std::move(state), generation);
}

ListJournal::~ListJournal()
{
    // A list change still waiting for its timer is handed over here. m_pWriter, declared last, is
    // destroyed after this body and writes it before its thread ends.
    WritePendingList();
}

int ListJournal::Number() const
{
    return m_pSlot->Number();
}

std::vector<std::unique_ptr<EINGABE_DATEN>> ListJournal::RestoredRecords() const
{
    std::vector<std::unique_ptr<EINGABE_DATEN>> records;
    records.reserve(m_restored.rows.size());
    for (const JournalRow& row : m_restored.rows) {
        auto record = std::make_unique<EINGABE_DATEN>();
        record->csStatus = row.csStatus;
        record->csInputPath = row.csInputPath;
        record->nSizeKB = row.nSizeKB;
        record->dtModified = row.dtModified;
        record->csOutputPath = row.csOutputPath;
        record->bOverwrite = row.bOverwrite;
        records.push_back(std::move(record));
    }
    return records;
}

QStringList ListJournal::RestoredOutputPaths() const
{
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(m_restored.rows.size()));
    for (const JournalRow& row : m_restored.rows) {
        paths.append(row.csOutputPath);
    }
    return paths;
}

void ListJournal::Attach(InputListModel& model, InputRows& rows)
{
    m_pRows = &rows;
    m_members.clear();
    // Rows are paired with kept rows by index, so this relies on the model holding the restored
    // rows in their order. From then on, membership follows each record by its address rather than
    // its index.
    for (int row = 0; row < rows.Count() && row < static_cast<int>(m_restored.rows.size()); ++row) {
        if (m_restored.rows[static_cast<std::size_t>(row)].bInBatch) {
            m_members.insert(&rows.Row(row));
        }
    }
    // A row's record is gone after these signals: it leaves the batch before, so that a new record at the same
    // address never counts as one of it.
    connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row) {
            if (m_pRows->IsValidRow(row)) {
                m_members.erase(&m_pRows->Row(row));
            }
        }
    });
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_members.clear(); });
    connect(&model, &QAbstractItemModel::rowsInserted, this, &ListJournal::ListChanged);
    connect(&model, &QAbstractItemModel::rowsRemoved, this, &ListJournal::ListChanged);
    connect(&model, &QAbstractItemModel::modelReset, this, &ListJournal::ListChanged);
    connect(&model, &QAbstractItemModel::layoutChanged, this, &ListJournal::ListChanged);
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // Statuses come as records (RowStatusChanged); an output path changes the list.
                if (topLeft.column() <= kColOutputPath && bottomRight.column() >= kColOutputPath) {
                    ListChanged();
                }
            });
}

std::vector<int> ListJournal::BatchRows() const
{
    std::vector<int> rows;
    // Before Attach, or with no batch, there are no batch rows.
    if (m_pRows == nullptr || !m_batch.bPresent) {
        return rows;
    }
    // Walking the current list gives the rows in list order and counts only the members still
    // present.
    for (int row = 0; row < m_pRows->Count(); ++row) {
        if (m_members.contains(&m_pRows->Row(row))) {
            rows.push_back(row);
        }
    }
    return rows;
}

void ListJournal::ListChanged()
{
    // The flag lets WritePendingList skip when nothing changed. The timer is started once per
    // pass, not restarted for each signal.
    m_bListDirty = true;
    if (!m_listTimer.isActive()) {
        m_listTimer.start();
    }
}

void ListJournal::WritePendingList()
{
    // Stopping the timer means a direct call replaces the pending timeout, so the same list is not
    // written twice.
    m_listTimer.stop();
    if (!m_bListDirty || m_pRows == nullptr) {
        return;
    }
    m_bListDirty = false;
    JournalState state = Capture();
    // When Capture dropped the batch because none of its rows remain, the batch kept here is
    // forgotten too. Batch() and HasUnendedBatch() then match what was written.
    if (!state.batch.bPresent) {
        m_batch = JournalBatch{};
    }
    m_pWriter->PutSnapshot(std::move(state));
}

JournalState ListJournal::Capture() const
{
    JournalState state;
    state.rows.reserve(static_cast<std::size_t>(m_pRows->Count()));
    bool anyMember = false;
    for (int row = 0; row < m_pRows->Count(); ++row) {
        const EINGABE_DATEN& record = m_pRows->Row(row);
        JournalRow kept;
        kept.csInputPath = record.csInputPath;
        kept.nSizeKB = record.nSizeKB;
        kept.dtModified = record.dtModified;
        kept.csOutputPath = record.csOutputPath;
        kept.csStatus = record.csStatus;
        kept.bOverwrite = record.bOverwrite;
        // Membership by address keeps bInBatch on a batch row wherever sorting moved it.
        kept.bInBatch = m_members.contains(&record);
        anyMember = anyMember || kept.bInBatch;
        state.rows.push_back(std::move(kept));
    }
    // A batch none of whose rows are left is over for the list ("Neu", or all its rows removed).
    if (anyMember) {
        // Without members, state.batch stays default with bPresent false.
        state.batch = m_batch;
    }
    return state;
}

void ListJournal::BatchStarted(BatchCommand command, const std::vector<int>& rows, int correction)
{
    if (m_pRows == nullptr) {
        return;
    }
    m_members.clear();
    for (const int row : rows) {
        if (m_pRows->IsValidRow(row)) {
            m_members.insert(&m_pRows->Row(row));
        }
    }
    m_batch = JournalBatch{};
    m_batch.bPresent = true;
    m_batch.command = std::move(command);
    m_batch.nCorrection = correction;
    // Marking the list dirty makes the next call write now, so the snapshot carrying the batch
    // reaches the writer before any status record of its rows.
    m_bListDirty = true;
    WritePendingList();
}

void ListJournal::RowStatusChanged(int row)
{
    if (m_pRows == nullptr || !m_pRows->IsValidRow(row)) {
        return;
    }
    const QString& status = m_pRows->Row(row).csStatus;
    // A percentage (or "N/A"): the row's "In Arbeit" stands for it.
    if (!status.isEmpty() && status != m_csWorking && OutcomeOf(status) == RowOutcome::None) {
        return;
    }
    // The records name rows as the last snapshot has them.
    WritePendingList();
    JournalChange change;
    change.kind = JournalChange::Kind::RowStatus;
    change.nRow = row;
    change.csStatus = status;
    m_pWriter->PutChange(std::move(change));
}

void ListJournal::BatchEnded(bool stopped)
{
    if (!m_batch.bPresent) {
        return;
    }
    // The batch kept here is updated as well as the log, so any later snapshot from Capture still
    // carries the end. Otherwise a list change after the end would write the batch as unended
    // again.
    m_batch.bEnded = true;
    m_batch.bStopped = stopped;
    WritePendingList();
    JournalChange change;
    change.kind = JournalChange::Kind::BatchEnd;
    change.bStopped = stopped;
    m_pWriter->PutChange(std::move(change));
}

void ListJournal::Flush()
{
    // The pending list is handed over first, so the writer's wait also covers that snapshot.
    WritePendingList();
    m_pWriter->Flush();
}
