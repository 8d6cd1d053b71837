// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

#include <iterator>

using namespace ui;

namespace {

// "&" marks an item's access key; the text after a tab is its shortcut, shown as it stands.
constexpr MenuItemTemplate kDatei[] = {
    MenuCommand(ID_DATEI_NEU, "&Neu ..."),
    MenuCommand(ID_DATEI_HINZUFUEGEN, "&Dateien hinzufügen ...\tStrg+O"),
    MenuCommand(ID_DATEI_ORDNER_HINZUFUEGEN, "&Ordner hinzufügen ..."),
    MenuCommand(ID_DATEI_ENTFERNEN, "Aus der Liste &entfernen\tEntf"),
    MenuCommand(ID_DATEI_PROFIL_SPEICHERN, "Profil &speichern unter ..."),
    MenuCommand(ID_DATEI_PARAMETER, "P&arameter ..."),
    MenuSeparator(),
    MenuCommand(ID_APP_EXIT, "&Programmende\tStrg+Q"),
};

// The Aktion popup has no separators. Its access keys S, F, o, K, b and A are all different, so
// one key reaches each item.
constexpr MenuItemTemplate kAktion[] = {
    MenuCommand(ID_AKTION_START, "&Start\tF5"),
    MenuCommand(ID_AKTION_FEHLERHAFTE, "&Fehlerhafte erneut konvertieren"),
    MenuCommand(ID_AKTION_FORTSETZEN, "F&ortsetzen"),
    MenuCommand(ID_AKTION_KORREKTURZEIT, "Berechnen der &Korrekturzeit ..."),
    MenuCommand(ID_AKTION_BEENDEN, "Konvertierungen &beenden"),
    MenuCommand(ID_AKTION_ALLE_ABBRECHEN, "&Alle Konvertierungen abbrechen"),
};

// A separator sets the Zephyrel item apart from the about item.
constexpr MenuItemTemplate kHilfe[] = {
    MenuCommand(ID_HILFE_ZEPHYREL, "&Zephyrel ..."),
    MenuSeparator(),
    MenuCommand(ID_APP_ABOUT, "&Info über Kestrix ..."),
};

// The bar's three popups in display order, with the access keys D, A and H; each MenuPopup takes
// its item array.
constexpr MenuItemTemplate kMainMenuBar[] = {
    MenuPopup("&Datei", kDatei),
    MenuPopup("&Aktion", kAktion),
    MenuPopup("&Hilfe", kHilfe),
};

} // namespace

// std::size gives the bar's popup count, 3, so adding a popup to kMainMenuBar needs no other
// change here.
const MenuTemplate kMainMenu{IDR_MAINMENU, kMainMenuBar, std::size(kMainMenuBar)};
