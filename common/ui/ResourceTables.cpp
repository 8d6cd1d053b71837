// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ui/ResourceTables.h"

#include "common/ui/ResourceIconEngine.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace ui {
namespace {

ResourceTables g_tables;

template <typename T> const T* FindById(std::span<const T* const> entries, int nId)
{
    const auto found =
        std::find_if(entries.begin(), entries.end(), [nId](const T* entry) { return entry->nId == nId; });
    return found == entries.end() ? nullptr : *found;
}

} // namespace

void InstallResourceTables(const ResourceTables& tables)
{
    g_tables = tables;
}

std::span<const DialogTemplate* const> InstalledDialogTemplates()
{
    return g_tables.dialogs;
}

const DialogTemplate* FindDialogTemplate(int nId)
{
    return FindById(g_tables.dialogs, nId);
}

const MenuTemplate* FindMenuTemplate(int nId)
{
    return FindById(g_tables.menus, nId);
}

QIcon LoadIcon(int nId)
{
    // An icon is a folder of square pictures named by their size ("16.png"); a picture is decoded only while
    // a size near it is drawn (ResourceIconEngine).
    std::vector<ResourceIconEngine::Picture> pictures;
    QDirIterator files(QStringLiteral(":/ICON/%1").arg(nId), QDir::Files);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        const int nSize = file.baseName().toInt();
        if (nSize > 0) {
            pictures.push_back({file.filePath(), QSize(nSize, nSize)});
        }
    }
    return pictures.empty() ? QIcon() : QIcon(new ResourceIconEngine(std::move(pictures)));
}

} // namespace ui
