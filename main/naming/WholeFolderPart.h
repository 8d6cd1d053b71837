// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of a path up to and with its last "/" ("/filme/a.mts" gives "/filme/"), however long it is.
// GetFolderPart cuts its result to 255 characters, as a path splitter with fixed buffers does; a folder
// cut like that names some other folder, so the naming code uses this one where it moves or creates things.
inline QString WholeFolderPart(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}
