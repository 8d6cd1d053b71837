// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Splits a path into its parts: drive (always empty here), folder with its trailing "/", name and
// extension with its dot, as the C library's path splitter does.
class CUtil
{
public:
    virtual ~CUtil() = default;

    void SplitPath(const QString& path);

    QString m_csDrive;
    QString m_csDir;
    QString m_csName;
    QString m_csExt;
};
