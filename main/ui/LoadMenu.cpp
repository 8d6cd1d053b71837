#include "main/ui/LoadMenu.h"

#include "common/ui/MenuTemplate.h"
#include "common/ui/ResourceTables.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace ui {
namespace {

// Disabled commands are highlighted under the mouse like the others, so that their prompt still tells
// what they would do.
class CMenuStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style for every menu of the program, alive as long as the program.
QStyle* MenuStyle()
{
    static CMenuStyle* const style = new CMenuStyle();
    return style;
}

QMenu* AddPopup(QMenu* menu)
{
    menu->setStyle(MenuStyle());
    return menu;
}

void AddItems(QMenu* menu, const MenuItemTemplate* items, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const MenuItemTemplate& item = items[i];
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            AddItems(AddPopup(menu->addMenu(QString::fromUtf8(item.pszText))), item.pItems, item.nItemCount);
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
            AddItems(AddPopup(bar->addMenu(QString::fromUtf8(popup.pszText))), popup.pItems, popup.nItemCount);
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
