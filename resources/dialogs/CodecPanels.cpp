// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogs/MainDialogTemplates.h"

#include "resources/MainIds.h"

using namespace ui;

// The four settings panels of a profile. Each label sits left of its field on the field's text line; the
// labels of the image series swatch sit above it.
namespace {

// The classic and extended panels share this label. The newline splits it into two lines, which is
// why both panels give it a height of 18 where single-line labels get 8, and why it has no
// kNoWordWrap. The empty IDC_TRANSPARENT label placed below it in each panel is the swatch the
// text refers to.
constexpr const char* kSwatchLabel = "Transparente Farbe für Bildserien\nvon PNG Eingabedateien";

// Within a row each label's y is 3 below its field's, so an 8-high label and a 14-high field share
// a centre. For example, a label at 8 and a field at 5 both centre at 12. Right-aligned labels end
// 2 units before their field: "Ext" runs from 80 to 100 and its field starts at 102. The field ids
// recur in the VP8 and extended panels, so one id names the same kind of field in each. The Level
// drop-down is 146 high at y 54, far past the panel's 119, so that height must cover its opened
// list. kGroup on AC-3 starts the two-button MP4 audio group inside its group box.
constexpr CtrlTemplate kClassicControls[] = {
    {IDC_STATIC_CODEC, CtrlKind::Label, "Codec", 5, 8, 23, 8, kNoWordWrap},
    {IDC_CODEC, CtrlKind::Edit, "", 30, 5, 39, 14},
    {IDC_STATIC_EXT, CtrlKind::Label, "Ext", 80, 8, 20, 8, kNoWordWrap | kRightAlign},
    {IDC_EXTENSION, CtrlKind::Edit, "", 102, 5, 34, 14},
    {IDC_STATIC_BREITE, CtrlKind::Label, "Breite", 170, 8, 30, 8, kNoWordWrap | kRightAlign},
    {IDC_WIDTH, CtrlKind::Edit, "", 202, 5, 34, 14},
    {IDC_STATIC_HOEHE, CtrlKind::Label, "Höhe", 248, 8, 30, 8, kNoWordWrap | kRightAlign},
    {IDC_HEIGHT, CtrlKind::Edit, "", 280, 5, 34, 14},
    {IDC_VIDEO, CtrlKind::CheckBox, "Video", 5, 23, 35, 10},
    {IDC_AUDIO, CtrlKind::CheckBox, "Audio", 54, 23, 36, 10},
    {IDC_STATIC_BITRATE, CtrlKind::Label, "Bitrate (kBit/Sek)", 168, 25, 85, 8, kNoWordWrap | kRightAlign},
    {IDC_BITRATE, CtrlKind::Edit, "", 255, 22, 46, 14},
    {IDC_STATIC_FRAMERATE, CtrlKind::Label, "Framerate (Bilder/Sek)", 168, 42, 85, 8, kNoWordWrap | kRightAlign},
    {IDC_FRAMERATE, CtrlKind::Edit, "", 255, 39, 46, 14},
    {IDC_PROGRESSIVE, CtrlKind::CheckBox, "Progressiv", 337, 41, 52, 10},
    {IDC_STATIC_LEVEL, CtrlKind::Label, "Level", 170, 57, 28, 8, kNoWordWrap | kRightAlign},
    {IDC_LEVEL, CtrlKind::DropDownList, "", 200, 54, 132, 146},
    {IDC_FAST, CtrlKind::CheckBox, "Schnelle Konvertierung", 337, 56, 98, 10},
    {IDC_IMAGE_SERIES, CtrlKind::CheckBox, "Eingabedatei ist eine Bildserie", 447, 4, 122, 10},
    {kIdcStatic, CtrlKind::Label, kSwatchLabel, 447, 29, 122, 18},
    {IDC_TRANSPARENT, CtrlKind::Label, "", 475, 50, 35, 20},
    {IDC_STATIC_AUDIOBITRATE, CtrlKind::Label, "Audio-Bitrate (kBit/Sek)", 2, 83, 83, 8, kNoWordWrap},
    {IDC_AUDIO_BITRATE, CtrlKind::Edit, "", 87, 80, 40, 14},
    {IDC_STATIC_SAMPLERATE, CtrlKind::Label, "Audio-Samplerate (kHz)", 2, 99, 83, 8, kNoWordWrap},
    {IDC_SAMPLERATE, CtrlKind::Edit, "", 87, 96, 40, 14},
    {kIdcStatic, CtrlKind::GroupBox, "MP4 Audio-Ausgabetyp", 133, 76, 92, 36},
    {IDC_AUDIO_AC3, CtrlKind::RadioButton, "AC-3", 141, 87, 32, 10, kGroup},
    {IDC_AUDIO_AAC, CtrlKind::RadioButton, "AAC (LC) [Flash]", 141, 97, 72, 10},
    {IDC_STATIC_FRAMEANZAHL, CtrlKind::Label, "Frameanzahl", 236, 83, 72, 8, kNoWordWrap | kRightAlign},
    {IDC_FRAME_COUNT, CtrlKind::Edit, "", 310, 80, 29, 14},
    {IDC_STATIC_STARTPOSITION, CtrlKind::Label, "Startposition (Sek)", 236, 99, 72, 8, kNoWordWrap | kRightAlign},
    {IDC_START_POSITION, CtrlKind::Edit, "", 310, 96, 29, 14},
    {IDC_STATIC_LAENGE, CtrlKind::Label, "Länge (Sek)", 350, 99, 51, 8, kNoWordWrap | kRightAlign},
    {IDC_LENGTH, CtrlKind::Edit, "", 403, 96, 29, 14},
};

// This panel is laid out like the classic one, but the right half of the top rows sits 66 units
// further right. The Breite label moves from 170 to 236 and Progressiv from 337 to 403. That makes
// room for the mode row: a mode drop-down with CRF, QMin and QMax edits beside it, the last ending
// at 502 + 17 = 519. Its mode and CRF ids carry 143, kept apart from the extended panel's 144
// ones. It has no level box, MP4 audio group or image series swatch. The audio and frame rows keep
// the classic positions.
constexpr CtrlTemplate kVp8Controls[] = {
    {IDC_STATIC_CODEC, CtrlKind::Label, "Codec", 5, 8, 26, 8, kNoWordWrap},
    {IDC_CODEC, CtrlKind::Edit, "", 33, 5, 39, 14},
    {IDC_STATIC_EXT, CtrlKind::Label, "Ext", 85, 8, 22, 8, kNoWordWrap | kRightAlign},
    {IDC_EXTENSION, CtrlKind::Edit, "", 109, 5, 34, 14},
    {IDC_STATIC_BREITE, CtrlKind::Label, "Breite", 236, 8, 30, 8, kNoWordWrap | kRightAlign},
    {IDC_WIDTH, CtrlKind::Edit, "", 268, 5, 34, 14},
    {IDC_STATIC_HOEHE, CtrlKind::Label, "Höhe", 314, 8, 30, 8, kNoWordWrap | kRightAlign},
    {IDC_HEIGHT, CtrlKind::Edit, "", 346, 5, 34, 14},
    {IDC_VIDEO, CtrlKind::CheckBox, "Video", 5, 23, 35, 10},
    {IDC_AUDIO, CtrlKind::CheckBox, "Audio", 54, 23, 36, 10},
    {IDC_STATIC_BITRATE, CtrlKind::Label, "Bitrate (kBit/Sek)", 234, 25, 85, 8, kNoWordWrap | kRightAlign},
    {IDC_BITRATE, CtrlKind::Edit, "", 321, 22, 46, 14},
    {IDC_STATIC_FRAMERATE, CtrlKind::Label, "Framerate (Bilder/Sek)", 234, 42, 85, 8, kNoWordWrap | kRightAlign},
    {IDC_FRAMERATE, CtrlKind::Edit, "", 321, 39, 46, 14},
    {IDC_PROGRESSIVE, CtrlKind::CheckBox, "Progressiv", 403, 41, 52, 10},
    {IDC_STATIC_MODUS, CtrlKind::Label, "Modus", 236, 57, 28, 8, kNoWordWrap | kRightAlign},
    {IDC_MODE_143, CtrlKind::DropDownList, "", 266, 54, 114, 146},
    {kIdcStatic, CtrlKind::Label, "CRF", 392, 58, 16, 8, kNoWordWrap | kRightAlign},
    {IDC_CRF_143, CtrlKind::Edit, "", 410, 55, 17, 14},
    {kIdcStatic, CtrlKind::Label, "QMin", 432, 58, 21, 8, kNoWordWrap | kRightAlign},
    {IDC_QMIN, CtrlKind::Edit, "", 455, 55, 17, 14},
    {kIdcStatic, CtrlKind::Label, "QMax", 478, 58, 22, 8, kNoWordWrap | kRightAlign},
    {IDC_QMAX, CtrlKind::Edit, "", 502, 55, 17, 14},
    {IDC_STATIC_AUDIOBITRATE, CtrlKind::Label, "Audio-Bitrate (kBit/Sek)", 2, 83, 83, 8, kNoWordWrap},
    {IDC_AUDIO_BITRATE, CtrlKind::Edit, "", 87, 80, 40, 14},
    {IDC_STATIC_SAMPLERATE, CtrlKind::Label, "Audio-Samplerate (kHz)", 2, 99, 83, 8, kNoWordWrap},
    {IDC_SAMPLERATE, CtrlKind::Edit, "", 87, 96, 40, 14},
    {IDC_STATIC_FRAMEANZAHL, CtrlKind::Label, "Frameanzahl", 236, 83, 72, 8, kNoWordWrap | kRightAlign},
    {IDC_FRAME_COUNT, CtrlKind::Edit, "", 310, 80, 29, 14},
    {IDC_STATIC_STARTPOSITION, CtrlKind::Label, "Startposition (Sek)", 236, 99, 72, 8, kNoWordWrap | kRightAlign},
    {IDC_START_POSITION, CtrlKind::Edit, "", 310, 96, 29, 14},
    {IDC_STATIC_LAENGE, CtrlKind::Label, "Länge (Sek)", 350, 99, 51, 8, kNoWordWrap | kRightAlign},
    {IDC_LENGTH, CtrlKind::Edit, "", 403, 96, 29, 14},
};

// Unlike the other two panels, its edits are 12 high with labels 2 below their top: Breite at 7
// against its field at 5. Video and audio codecs are drop-down lists where the other panels have a
// Codec edit, and the extension edit is read-only. Its drop-downs are 30 high, against the classic
// Level box's 146. Mode and CRF use the 144 ids. The swatch label sits at y 18 instead of 29, and
// the swatch is 80 wide instead of 35, starting at 456.
constexpr CtrlTemplate kExtendedControls[] = {
    {IDC_STATIC_EXT, CtrlKind::Label, "Dateierweiterung", 1, 7, 63, 8, kNoWordWrap},
    {IDC_EXTENSION, CtrlKind::Edit, "", 66, 5, 45, 12, kReadOnly},
    {IDC_STATIC_BREITE, CtrlKind::Label, "Breite", 176, 7, 26, 8, kNoWordWrap},
    {IDC_WIDTH, CtrlKind::Edit, "", 204, 5, 34, 12},
    {IDC_STATIC_HOEHE, CtrlKind::Label, "Höhe", 244, 7, 26, 8, kNoWordWrap | kRightAlign},
    {IDC_HEIGHT, CtrlKind::Edit, "", 272, 5, 34, 12},
    {IDC_STATIC_FRAMEANZAHL, CtrlKind::Label, "Frameanzahl", 312, 7, 74, 8, kNoWordWrap | kRightAlign},
    {IDC_FRAME_COUNT, CtrlKind::Edit, "", 388, 5, 29, 12},
    {IDC_STATIC_BITRATE, CtrlKind::Label, "Bitrate (kBit/Sek)", 176, 21, 82, 8, kNoWordWrap},
    {IDC_BITRATE, CtrlKind::Edit, "", 260, 19, 46, 12},
    {IDC_STATIC_STARTPOSITION, CtrlKind::Label, "Startposition (Sek)", 312, 21, 74, 8, kNoWordWrap | kRightAlign},
    {IDC_START_POSITION, CtrlKind::Edit, "", 388, 19, 29, 12},
    {IDC_STATIC_VIDEOCODEC, CtrlKind::Label, "Videocodec", 1, 28, 42, 8, kNoWordWrap},
    {IDC_VIDEO_CODEC, CtrlKind::DropDownList, "", 44, 26, 128, 30},
    {IDC_STATIC_FRAMERATE, CtrlKind::Label, "Framerate (Bilder/Sek)", 176, 35, 82, 8, kNoWordWrap},
    {IDC_FRAMERATE, CtrlKind::Edit, "", 260, 33, 46, 12},
    {IDC_STATIC_LAENGE, CtrlKind::Label, "Länge (Sek)", 312, 36, 74, 8, kNoWordWrap | kRightAlign},
    {IDC_LENGTH, CtrlKind::Edit, "", 388, 34, 29, 12},
    {IDC_STATIC_MODUS_EX, CtrlKind::Label, "Modus", 1, 46, 42, 8, kNoWordWrap},
    {IDC_MODE_144, CtrlKind::DropDownList, "", 44, 44, 128, 30},
    {IDC_STATIC_QUALITAET, CtrlKind::Label, "Qualitätswert (CRF)", 176, 50, 82, 8, kNoWordWrap},
    {IDC_CRF_144, CtrlKind::Edit, "", 260, 48, 46, 12},
    {IDC_FAST, CtrlKind::CheckBox, "Schnelle Konvertierung", 312, 50, 98, 10},
    {IDC_STATIC_AUDIOCODEC, CtrlKind::Label, "Audiocodec", 1, 76, 42, 8, kNoWordWrap},
    {IDC_AUDIO_CODEC, CtrlKind::DropDownList, "", 44, 74, 128, 30},
    {IDC_STATIC_AUDIOBITRATE, CtrlKind::Label, "Audio-Bitrate (kBit/Sek)", 176, 82, 87, 8, kNoWordWrap},
    {IDC_AUDIO_BITRATE, CtrlKind::Edit, "", 265, 80, 40, 12},
    {IDC_STATIC_SAMPLERATE, CtrlKind::Label, "Audio-Samplerate (kHz)", 176, 98, 87, 8, kNoWordWrap},
    {IDC_SAMPLERATE, CtrlKind::Edit, "", 265, 96, 40, 12},
    {IDC_IMAGE_SERIES, CtrlKind::CheckBox, "Eingabedatei ist eine Bildserie", 447, 4, 122, 10},
    {kIdcStatic, CtrlKind::Label, kSwatchLabel, 447, 18, 122, 18},
    {IDC_TRANSPARENT, CtrlKind::Label, "", 456, 39, 80, 20},
};

// A single centred, unwrapped label and no fields. Its right edge, 51 + 319 = 370, stays inside
// the panel's width of 450.
constexpr CtrlTemplate kRenameControls[] = {
    {IDC_STATIC_UMBENENNEN, CtrlKind::Label, "Umbenennen von Dateien", 51, 50, 319, 25, kCenter | kNoWordWrap},
};

} // namespace

// The classic, VP8 and extended panels are each 571 by 119 child dialogs with an empty title. Here
// the widest control, the image series box, ends at 447 + 122 = 569.
const DialogTemplate kCodecsClassicPanel{
    IDD_CODECS, "", "MS Shell Dlg", 8, 571, 119, kDlgChild, kClassicControls,
};

// Same size, font and style as the classic panel; only its id and control table differ.
const DialogTemplate kCodecsVp8Panel{
    IDD_CODECS_WEBM, "", "MS Shell Dlg", 8, 571, 119, kDlgChild, kVp8Controls,
};

// Same size again, built from the extended control table under IDD_CODECS_EX.
const DialogTemplate kCodecsExtendedPanel{
    IDD_CODECS_EX, "", "MS Shell Dlg", 8, 571, 119, kDlgChild, kExtendedControls,
};

// Narrower than the other three at 450 by 119, with the same font and child style.
const DialogTemplate kCodecsRenamePanel{
    IDD_RENAME, "", "MS Shell Dlg", 8, 450, 119, kDlgChild, kRenameControls,
};
