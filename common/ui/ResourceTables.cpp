#include "common/ui/ResourceTables.h"

#include <QFile>

#include <algorithm>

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
    const QString path = QStringLiteral(":/ICON/%1").arg(nId);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace ui
