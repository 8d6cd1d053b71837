// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The selected entry of a codec box of the extended panel.
struct CodecChoice
{
    int nIndex = -1;  // its index in the box's codec list; -1 when nothing is selected
    QString csName;   // its converter codec name; empty when nothing is selected and for "ohne Audio"
    QString csDevice; // the device a graphics card's encoder works on (VAAPI's render node); else empty

    bool operator==(const CodecChoice&) const = default;
};

// What the shown codec settings panel holds, as the user left it: filled once from the panel's controls and
// read by the argument builder, the output naming and the record that "Profil speichern unter ..." saves,
// so that none of them touches a widget. One member per control, named after the record field it shows; a
// control that the panel's template lacks leaves its member empty, and each reader says what that means for
// it. Edit fields keep their text as typed, so that every reader reads the number by the same lenient rule.
//
// A new control of a panel is a new member here, a row in the panel's table of controls and a line in each
// reader that uses it.
struct PanelValues
{
    std::int32_t nDialog = 0; // the panel's template: kDialogClassic, kDialogVp8, kDialogExtended, kDialogRename

    std::optional<QString> csCodec;         // "Codec": the codec keyword
    std::optional<QString> csExt;           // "Ext" or "Dateierweiterung"
    std::optional<QString> csFrameanzahl;   // "Frameanzahl"
    std::optional<QString> csStartposition; // "Startposition (Sek)"
    std::optional<QString> csLaenge;        // "Länge (Sek)"
    std::optional<QString> csBreite;        // "Breite"
    std::optional<QString> csHoehe;         // "Höhe"
    std::optional<QString> csFramerate;     // "Framerate (Bilder/Sek)"
    std::optional<bool> bVideo;             // "Video"
    std::optional<bool> bAudio;             // "Audio"
    std::optional<QString> csBitrate;       // "Bitrate (kBit/Sek)"
    std::optional<bool> bProgressiv;        // "Progressiv"
    std::optional<bool> bSchnell;           // "Schnelle Konvertierung"

    // Drop-down lists give the value of the selected entry; empty also when the list has no selection.
    std::optional<int> nLevel;        // "Level": the H.264 level times ten
    std::optional<int> nModusVp8;     // "Modus" of the VP8 panel, by its mode table
    std::optional<QString> csCRFVp8;  // "CRF" of the VP8 panel
    std::optional<QString> csQMin;    // "QMin"
    std::optional<QString> csQMax;    // "QMax"
    std::optional<int> nModusEx;      // "Modus" of the extended panel, by its mode table
    std::optional<QString> csCRFEx;   // "Qualitätswert (CRF)" of the extended panel
    std::optional<CodecChoice> video; // "Videocodec"
    std::optional<CodecChoice> audio; // "Audiocodec"

    std::optional<QString> csAudioBitrate; // "Audio-Bitrate (kBit/Sek)"
    std::optional<QString> csSamplerate;   // "Audio-Samplerate (kHz)"
    // "MP4 Audio-Ausgabetyp": 0 "AC-3", 1 "AAC (LC) [Flash]", kAudioTypNone when neither is checked.
    std::optional<std::uint8_t> cAudioTyp;

    std::optional<bool> bBildserie;             // "Eingabedatei ist eine Bildserie"
    std::optional<std::uint32_t> crTransparent; // the colour swatch of image series

    bool operator==(const PanelValues&) const = default;
};
