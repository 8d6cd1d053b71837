// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Splitting a path into folder, base name and extension. The folder separator is "/"; there is no drive
// part. Each part is cut to 255 characters.

// The folder of the path, ending with "/" when the path has one ("/filme/a.mts" gives "/filme/").
QString GetFolderPart(const QString& path);
// The file name without folder and extension ("a").
QString GetBaseName(const QString& path);
// The extension including its dot (".mts"); empty when there is none.
QString GetExtension(const QString& path);
