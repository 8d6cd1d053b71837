// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>
#include <QString>

#include <optional>

// The file names of a picture series as a pattern: in an output's file name "%%" is a "%", and one "%d" (with
// an optional "0" and a width, "%04d") stands for the picture number, which the converter writes with at least
// that many digits. None when the name holds no number, or more than one: it names one file.
std::optional<QRegularExpression> OutputSeriesNames(const QString& fileName);
