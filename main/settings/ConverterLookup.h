// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Finding the converter on this desktop: a fresh installation has no stored path, but the converter of the
// system's package lies on the search path.

// The first runnable "ffmpeg" on the search path (PATH); empty when there is none.
QString FindConverterOnPath();

// What the start does about the stored converter path.
enum class ConverterCheck {
    Ready,      // a file exists at the stored path
    StoreFound, // nothing stored: take the one on the search path without asking
    OfferFound, // the stored file is gone, but one is on the search path: ask whether to use it
    Missing,    // none anywhere: the user has to name it
};

// stored: the stored path; found: FindConverterOnPath()'s result.
ConverterCheck CheckConverter(const QString& stored, const QString& found);
