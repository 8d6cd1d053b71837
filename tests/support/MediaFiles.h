// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace testmedia {

// The real converter as the PATH finds it.
QString FfmpegPath();

// Makes a tiny media file with the real converter from a lavfi source (for example "sine=d=0.3").
bool MakeMedia(const QString& path, const QString& lavfiSource, const QStringList& extraArguments = {});

} // namespace testmedia
