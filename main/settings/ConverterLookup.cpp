// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/settings/ConverterLookup.h"

#include <QFileInfo>
#include <QStandardPaths>

QString FindConverterOnPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

ConverterCheck CheckConverter(const QString& stored, const QString& found)
{
    // A stored path counts only if it names an existing file; a folder does not. For example, a
    // missing stored file plus a found one gives OfferFound, and both empty gives Missing.
    if (!stored.isEmpty() && QFileInfo(stored).isFile()) {
        return ConverterCheck::Ready;
    }
    if (found.isEmpty()) {
        return ConverterCheck::Missing;
    }
    return stored.isEmpty() ? ConverterCheck::StoreFound : ConverterCheck::OfferFound;
}
