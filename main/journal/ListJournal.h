// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/journal/JournalState.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <unordered_set>
#include <vector>

class InputListModel;
class InputRows;
class JournalSlot;
class JournalWriter;
struct EINGABE_DATEN;

// The input list's journal: the list, each row's status and the last batch (its command, its rows, whether it
// ended and whether it was stopped), kept on the disk so that a crash, a kill, a power cut or a logout loses
// neither the list nor the knowledge of what was left unconverted.
//
// List changes (rows added, removed, sorted, the list emptied, output paths recomputed) write a snapshot, once
// per pass of the event loop however many come together; a batch's start writes one with the batch. Row
// statuses and the batch's end are short records of the change log, one per change. A row's percentage is
// never written: its "In Arbeit" says it was running. The writing happens on a thread of its own
// (JournalWriter); nothing here waits for the disk. Lives on the UI thread.
class ListJournal : public QObject
{
    Q_OBJECT

public:
    struct OpenResult
    {
        std::unique_ptr<ListJournal> journal; // null when no journal can be kept here
        int nError = 0;                       // then the system's error code
        QString csSetAside;                   // a damaged or foreign snapshot, moved here; the list starts empty
    };

    // Takes the first journal of the folder nobody holds (JournalSlot) and reads it.
    static OpenResult Open(const QString& folder);
    // Writes what is left, then lets the journal go.
    ~ListJournal() override;

    ListJournal(const ListJournal&) = delete;
    ListJournal& operator=(const ListJournal&) = delete;

    // What was kept: the rows in list order, the running ones of a batch that did not end as "Unterbrochen".
    const JournalState& Restored() const { return m_restored; }
    std::vector<std::unique_ptr<EINGABE_DATEN>> RestoredRecords() const;
    // The output paths of the kept rows, in list order.
    QStringList RestoredOutputPaths() const;

    // From now on the journal follows the list. The rows hold exactly the kept rows, in their order.
    void Attach(InputListModel& model, InputRows& rows);

    // The last batch, and its rows in list order (empty when there is none).
    const JournalBatch& Batch() const { return m_batch; }
    std::vector<int> BatchRows() const;
    // The kept batch did not end: the program went while it ran.
    bool HasUnendedBatch() const { return m_batch.bPresent && !m_batch.bEnded; }

    // The host's events: a batch began over the rows, a row's status text changed, the batch ended.
    void BatchStarted(BatchCommand command, const std::vector<int>& rows, int correction);
    void RowStatusChanged(int row);
    void BatchEnded(bool stopped);

    // Writes what is waiting and waits until it is on the disk.
    void Flush();

    int Number() const;
    JournalWriter& Writer() { return *m_pWriter; }

private:
    ListJournal(std::unique_ptr<JournalSlot> slot, JournalState state, std::uint64_t generation);

    void ListChanged();
    void WritePendingList();
    JournalState Capture() const;

    std::unique_ptr<JournalSlot> m_pSlot;
    JournalState m_restored;
    JournalBatch m_batch;
    std::unordered_set<const EINGABE_DATEN*> m_members; // the rows of the last batch
    InputRows* m_pRows = nullptr;
    bool m_bListDirty = false;
    QTimer m_listTimer;
    QString m_csWorking; // "In Arbeit"
    // Last: it ends, with what it still has to write, before the rest goes.
    std::unique_ptr<JournalWriter> m_pWriter;
};
