#include "common/ui/ResourceTables.h"

#include <QDirIterator>
#include <QFileInfo>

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
    // An icon is a folder of square pictures named by their size ("16.png"). Given its size, each picture is
    // read only when a size near it is drawn, not at start.
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/ICON/%1").arg(nId), QDir::Files);
    while (pictures.hasNext()) {
        const QFileInfo picture = pictures.nextFileInfo();
        const int nSize = picture.baseName().toInt();
        icon.addFile(picture.filePath(), nSize > 0 ? QSize(nSize, nSize) : QSize());
    }
    return icon;
}

} // namespace ui
