// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/CUtil.h"

// For "a/b/c.tar.gz" this gives dir "a/b/", name "c.tar" and ext ".gz"; with no slash, slash is
// -1, so dir is empty and the whole path is the file.
void CUtil::SplitPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    m_csDrive.clear();
    m_csDir = path.left(slash + 1);
    const QString file = path.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    m_csName = dot < 0 ? file : file.left(dot);
    m_csExt = dot < 0 ? QString() : file.mid(dot);
}
