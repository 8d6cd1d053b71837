// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class InputRows;

// How a conversion is started. Without a launcher the runner starts the converter itself on this machine; a
// launcher puts a program in front of the converter's argument list that runs it elsewhere (a scheduler's job
// step) and passes its console text and its end through, so that the runner, the output window and the
// batch treat the run as a local one.
class ConversionLauncher
{
public:
    virtual ~ConversionLauncher() = default;

    // What stands in front of the converter's own argument list (program path first); empty for none.
    virtual QStringList Prefix() const = 0;

    // How long a launch that was asked to stop may take to end by itself before it is killed: a scheduler's
    // client needs a moment to have the step cancelled where it runs.
    virtual int TerminateGraceMs() const = 0;

    // The most runs at once the launcher allows.
    virtual int MaxSlots() const = 0;

    // Once before the batch's first start (scheduler thread): empty when the batch may start, else the
    // message that tells the user why nothing starts.
    virtual QString CheckBeforeBatch(const QString& converterPath, const InputRows& rows) const = 0;

    // The argument list started for one conversion.
    QStringList LaunchArguments(const QStringList& converterArguments) const { return Prefix() + converterArguments; }
};
