#pragma once

#include <QMap>
#include <QString>

#include <cstdint>

// What the shown codec settings panel holds, control by control, as the user left it. The panel fills it
// from its controls; the argument builder and the output naming read it, so neither touches a widget.
// A control the panel lacks has no entry: its value keeps the reader's default.
struct PanelValues
{
    int nPanelId = 0; // template of the shown panel: 109, 143, 144 or 135

    QMap<int, QString> texts;        // edit controls by id: the text as typed
    QMap<int, bool> checks;          // check boxes and radio buttons by id
    QMap<int, int> selectedValues;   // drop-down lists by id: the value carried by the selected entry;
                                     // no entry also when the list exists but nothing is selected
    QMap<int, QString> codecNames;   // codec boxes (3000, 3001) by id: the converter codec name of the
                                     // selected entry, empty when nothing is selected
    std::uint32_t crTransparent = 0; // colour swatch 1077 (0x00BBGGRR); 0 when the panel has none

    bool HasControl(int id) const
    {
        return texts.contains(id) || checks.contains(id) || selectedValues.contains(id) || codecNames.contains(id);
    }
};
