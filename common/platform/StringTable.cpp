#include "platform/StringTable.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>

namespace platform {
namespace {

// Tables are static arrays of the program; installing one swaps a single pointer, so readers on other
// threads always see a whole table.
std::atomic<const std::span<const StringEntry>*> g_table{nullptr};

const StringEntry* Find(int id)
{
    const std::span<const StringEntry>* table = g_table.load();
    if (table == nullptr) {
        return nullptr;
    }
    const StringEntry* begin = table->data();
    const StringEntry* end = begin + table->size();
    const auto* found = std::find_if(begin, end, [id](const StringEntry& entry) { return entry.id == id; });
    return found == end ? nullptr : found;
}

} // namespace

void InstallStringTable(std::span<const StringEntry> table)
{
    // Every installed view stays alive, as a reader on another thread may still hold it; the list that keeps
    // them is never freed, so they stay reachable until the program ends. Tables are installed once or twice.
    static std::mutex installMutex;
    static auto* installed = new std::deque<std::span<const StringEntry>>();
    const std::lock_guard<std::mutex> lock(installMutex);
    installed->push_back(table);
    g_table.store(&installed->back());
}

QString LoadString(int id)
{
    const StringEntry* entry = Find(id);
    return entry == nullptr ? QString() : QString::fromUtf8(entry->text);
}

bool HasString(int id)
{
    return Find(id) != nullptr;
}

QString PromptPart(const QString& text)
{
    const qsizetype lineBreak = text.indexOf(u'\n');
    return lineBreak < 0 ? text : text.left(lineBreak);
}

QString TooltipPart(const QString& text)
{
    const qsizetype lineBreak = text.indexOf(u'\n');
    if (lineBreak < 0) {
        return QString();
    }
    QString tooltip = text.mid(lineBreak + 1);
    tooltip.replace(u'\r', u'\n');
    return tooltip;
}

} // namespace platform
