#include "ui/LoadMenu.h"

#include "ui/MenuTemplate.h"
#include "ui/ResourceTables.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {
namespace {

void AddItems(QMenu* menu, const MenuItemTemplate* items, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const MenuItemTemplate& item = items[i];
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            AddItems(menu->addMenu(QString::fromUtf8(item.pszText)), item.pItems, item.nItemCount);
        } else {
            menu->addAction(QString::fromUtf8(item.pszText))->setData(item.nId);
        }
    }
}

} // namespace

QMenuBar* LoadMenu(int nIDMenu, QWidget* parent)
{
    const MenuTemplate* menuTemplate = FindMenuTemplate(nIDMenu);
    if (menuTemplate == nullptr) {
        return nullptr;
    }
    auto* bar = new QMenuBar(parent);
    // The bar belongs to the window it sits in, whatever the desktop does with global menus.
    bar->setNativeMenuBar(false);
    for (std::size_t i = 0; i < menuTemplate->nItemCount; ++i) {
        const MenuItemTemplate& popup = menuTemplate->pItems[i];
        if (popup.IsPopup()) {
            AddItems(bar->addMenu(QString::fromUtf8(popup.pszText)), popup.pItems, popup.nItemCount);
        } else if (!popup.IsSeparator()) {
            bar->addAction(QString::fromUtf8(popup.pszText))->setData(popup.nId);
        }
    }
    return bar;
}

int CommandIdOf(const QAction* pAction)
{
    return pAction == nullptr || pAction->isSeparator() || pAction->menu() != nullptr ? 0 : pAction->data().toInt();
}

} // namespace ui
