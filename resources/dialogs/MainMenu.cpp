#include "dialogs/MainDialogTemplates.h"

#include <iterator>

using namespace ui;

namespace {

constexpr MenuItemTemplate kDatei[] = {
    MenuCommand(32773, "Neu ..."),       MenuCommand(32778, "Profil speichern unter ..."),
    MenuCommand(32771, "Parameter ..."), MenuSeparator(),
    MenuCommand(32772, "Programmende"),
};

constexpr MenuItemTemplate kAktion[] = {
    MenuCommand(32776, "Berechnen der Korrekturzeit ..."),
    MenuCommand(32777, "Konvertierungen beenden"),
};

constexpr MenuItemTemplate kHilfe[] = {
    MenuCommand(32779, "Zephyrel ..."),
    MenuSeparator(),
    MenuCommand(32775, "Info über Kestrix ..."),
};

constexpr MenuItemTemplate kMainMenuBar[] = {
    MenuPopup("Datei", kDatei),
    MenuPopup("Aktion", kAktion),
    MenuPopup("Hilfe", kHilfe),
};

} // namespace

const MenuTemplate kMainMenu{131, kMainMenuBar, std::size(kMainMenuBar)};
