// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/platform/Descriptor.h"

#include <QString>
#include <QStringList>

// One writer per output, and no half-written file under an output's name. A conversion writes to a hidden
// temporary in its output's own folder (TemporaryOutputPath), which this claim creates (O_EXCL) and locks
// (flock) before the converter starts, and holds until the output is moved onto its name or removed. A second
// batch that wants the same output (another program, another user, another machine on shared storage) finds
// the temporary locked and leaves it alone; a temporary whose lock is free was left by a writer that ended
// without cleaning up, and is taken over.
//
// A picture series (an output name with a number pattern, "bild_%04d.png") is claimed by its claim file
// alike; the converter writes its pictures into a hidden folder beside it, and they are moved into the output
// folder together at the end.
//
// The object is used by one thread at a time: the claim on the run's worker, the rest on the UI thread.
class OutputClaim
{
public:
    enum class Result {
        Claimed,       // the temporary is new, empty and locked by this object
        HeldElsewhere, // another writer holds it: this output must not be written
        Failed         // the temporary could not be made: Error() says why
    };

    // outputPath: the row's final output; overwrite: the user let this batch replace a file at that name.
    OutputClaim(QString outputPath, bool overwrite);
    // An output that was claimed and never moved into place is removed.
    ~OutputClaim();

    OutputClaim(const OutputClaim&) = delete;
    OutputClaim& operator=(const OutputClaim&) = delete;

    const QString& OutputPath() const { return m_csOutputPath; }
    // What the converter writes to: the temporary file, or the series' pattern in its temporary folder.
    const QString& TemporaryPath() const { return m_csTemporaryPath; }

    // Before the converter starts. An output name that is taken already (and may not be replaced) fails the
    // claim at once, as it would fail the move at the end.
    Result Claim();
    // The converter wrote an output: a temporary file that is not empty (the claim alone leaves it empty), or
    // at least one picture of a series.
    bool HasOutput() const;
    // Moves the output onto its final name: never over an existing file unless overwrite was given; a series
    // moves whole or not at all. True when it is in place; otherwise the temporary is removed, and
    // FailureText() says why (the final name was taken meanwhile, or the system's reason).
    bool Place();
    bool IsPlaced() const { return m_eState == State::Placed; }
    // Removes the temporary (a series' folder with its pictures) and lets the claim go. Nothing to do unless
    // claimed.
    void Discard();

    // The system error code of the last failure (0 when the claim was refused because it is held elsewhere).
    int Error() const { return m_nError; }
    // The German message of the last failure, naming the file, for the run's output window.
    QString FailureText() const;

private:
    enum class State { Idle, Claimed, Placed, Discarded };
    enum class Failure { None, HeldElsewhere, ClaimFailed, NameTaken, PlaceFailed };

    Result Refuse(Failure failure, int error);
    int PlaceFile();
    int PlaceSeries();
    void Release();

    const QString m_csOutputPath;
    const bool m_bOverwrite;
    const bool m_bSeries;
    const QString m_csClaimPath;     // the locked file: the temporary itself, or beside a series' folder
    const QString m_csWorkFolder;    // a series' temporary folder; empty for a single file
    const QString m_csTemporaryPath; // what the converter writes to
    platform::Descriptor m_fd;       // holds the lock
    State m_eState = State::Idle;
    bool m_bRegistered = false; // this process's own list of claims names it
    Failure m_eFailure = Failure::None;
    int m_nError = 0;
    QString m_csConflict; // the final name that was taken
};

// The temporary a conversion to outputPath writes to: in the same folder, hidden, derived from the output's
// file name, with the same extension (".clip.mp4.kestrix-part.mp4"), so the converter chooses the same
// container; for a picture series the pattern inside a hidden folder.
QString TemporaryOutputPath(const QString& outputPath);

// Removes the temporaries of these outputs that nobody writes any more (their lock is free): what a batch
// left when it was killed or crashed. Temporaries held by a running batch, here or elsewhere, stay. Returns
// how many were removed.
int RemoveLeftoverTemporaries(const QStringList& outputPaths);
