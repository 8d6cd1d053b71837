#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

#include <iterator>

using namespace ui;

namespace {

constexpr MenuItemTemplate kDatei[] = {
    MenuCommand(ID_DATEI_NEU, "Neu ..."),
    MenuCommand(ID_DATEI_PROFIL_SPEICHERN, "Profil speichern unter ..."),
    MenuCommand(ID_DATEI_PARAMETER, "Parameter ..."),
    MenuSeparator(),
    MenuCommand(ID_APP_EXIT, "Programmende"),
};

constexpr MenuItemTemplate kAktion[] = {
    MenuCommand(ID_AKTION_KORREKTURZEIT, "Berechnen der Korrekturzeit ..."),
    MenuCommand(ID_AKTION_BEENDEN, "Konvertierungen beenden"),
};

constexpr MenuItemTemplate kHilfe[] = {
    MenuCommand(ID_HILFE_ZEPHYREL, "Zephyrel ..."),
    MenuSeparator(),
    MenuCommand(ID_APP_ABOUT, "Info über Kestrix ..."),
};

constexpr MenuItemTemplate kMainMenuBar[] = {
    MenuPopup("Datei", kDatei),
    MenuPopup("Aktion", kAktion),
    MenuPopup("Hilfe", kHilfe),
};

} // namespace

const MenuTemplate kMainMenu{IDR_MAINMENU, kMainMenuBar, std::size(kMainMenuBar)};
