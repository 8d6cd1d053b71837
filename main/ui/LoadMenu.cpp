// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ui/LoadMenu.h"

#include "common/ui/MenuTemplate.h"
#include "common/ui/ResourceTables.h"

#include <QAction>
#include <QKeySequence>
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

// The shortcut named after a tab in an item's text, as the menu shows it ("Strg+O", "Entf", "F5"); the
// menu shows the text as it stands, so it reads German whatever translations are installed.
QKeySequence ShortcutOf(const QString& text)
{
    const qsizetype tab = text.indexOf(u'\t');
    if (tab < 0) {
        return {};
    }
    QString keys = text.mid(tab + 1);
    keys.replace(QLatin1String("Strg"), QLatin1String("Ctrl"));
    keys.replace(QLatin1String("Umschalt"), QLatin1String("Shift"));
    keys.replace(QLatin1String("Entf"), QLatin1String("Del"));
    return QKeySequence::fromString(keys, QKeySequence::PortableText);
}

QAction* AddCommand(QWidget* menu, const MenuItemTemplate& item)
{
    const QString text = QString::fromUtf8(item.pszText);
    auto* action = new QAction(text, menu);
    action->setData(item.nId);
    action->setShortcut(ShortcutOf(text));
    menu->addAction(action);
    return action;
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
            AddCommand(menu, item);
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
            AddCommand(bar, popup);
        }
    }
    return bar;
}

int CommandIdOf(const QAction* pAction)
{
    return pAction == nullptr || pAction->isSeparator() || pAction->menu() != nullptr ? 0 : pAction->data().toInt();
}

} // namespace ui
