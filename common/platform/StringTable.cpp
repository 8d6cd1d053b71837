// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/StringTable.h"

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

std::mutex g_tableMutex;
// The installed table, empty until InstallStringTable runs, so before then every lookup finds
// nothing. The mutex guards only this span; the entries it points to are not guarded.
std::span<const StringEntry> g_table;

const StringEntry* Find(int id)
{
    std::span<const StringEntry> table;
    {
        std::lock_guard lock(g_tableMutex);
        // The span is copied under the lock and searched after the lock is released, so the linear
        // search never holds the mutex.
        table = g_table;
    }
    // The entries themselves are static arrays of the program and never change.
    const auto found =
        std::find_if(table.begin(), table.end(), [id](const StringEntry& entry) { return entry.id == id; });
    // When two entries share an id, the first one in the table wins.
    return found == table.end() ? nullptr : &*found;
}

} // namespace

void InstallStringTable(std::span<const StringEntry> table)
{
    std::lock_guard lock(g_tableMutex);
    g_table = table;
}

QString LoadString(int id)
{
    const StringEntry* entry = Find(id);
    // A missing id and an entry with empty text both give an empty QString; HasString tells the
    // two apart.
    return entry == nullptr ? QString() : QString::fromUtf8(entry->text);
}

bool HasString(int id)
{
    return Find(id) != nullptr;
}

QString PromptPart(const QString& text)
{
    const qsizetype lineBreak = text.indexOf(u'\n');
    // Example: "Open\nOpens a file" gives "Open".
    return lineBreak < 0 ? text : text.left(lineBreak);
}

QString TooltipPart(const QString& text)
{
    const qsizetype lineBreak = text.indexOf(u'\n');
    if (lineBreak < 0) {
        return QString();
    }
    QString tooltip = text.mid(lineBreak + 1);
    // Only the text after the first line break is changed. Example: "Open\nOpens\ra file" gives
    // "Opens\na file".
    tooltip.replace(u'\r', u'\n');
    return tooltip;
}

} // namespace platform
