// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/cluster/ExecutionSettings.h"

#include <QString>
#include <QStringList>

// The job name of every conversion step, so that a cluster's users see whose steps they are.
inline constexpr char16_t kSrunJobName[] = u"Kestrix";

// What stands in front of a program's own argument list to run it as one Slurm job step:
//     srunPath --job-name=NAME --ntasks=1 --cpus-per-task=N [--partition=P] [options] --unbuffered --
// The further options are split by the program's argument splitter, never by a shell: each becomes exactly one
// argument of srun. "--unbuffered" makes srun pass the program's console text on as it comes (the progress
// lines too); "--" ends srun's options, so that nothing of the program's list is read as one of them.
QStringList SrunPrefix(const QString& srunPath, const ExecutionSettings& settings,
                       const QString& jobName = QString::fromUtf16(kSrunJobName));

// srun as found on the PATH, or empty when there is none.
QString FindSrun();
