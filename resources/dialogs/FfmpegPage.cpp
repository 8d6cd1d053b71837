// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/MainIds.h"
#include "resources/dialogs/MainDialogTemplates.h"

using namespace ui;

namespace {

// Controls of the ffmpeg page, each given as id, kind, text, then x, y, width and height, with
// optional flags. Each spin box sits just right of its edit. The parallel edit spans x 138 to 172
// and its spin starts at 174. The thread edit spans 285 to 319 and its spin starts at 321. Every
// label shares kIdcStatic and so has no id of its own.
constexpr CtrlTemplate kFfmpegPageControls[] = {
    {kIdcStatic, CtrlKind::Label, "Verzeichnis und Name der Datei ffmpeg", 7, 11, 144, 8, kNoWordWrap},
    {IDC_FFMPEG_PATH, CtrlKind::Edit, "", 6, 23, 399, 14},
    {IDC_VERSION_QUERY, CtrlKind::PushButton, "Version ...", 6, 39, 50, 14},
    {kIdcStatic, CtrlKind::Label, "Anzahl der parallelen Konvertierungen", 9, 61, 123, 8, kNoWordWrap},
    {IDC_PARALLEL, CtrlKind::Edit, "", 138, 58, 34, 14},
    {IDC_PARALLEL_SPIN, CtrlKind::UpDown, "", 174, 58, 11, 14},
    {kIdcStatic, CtrlKind::Label, "Threadanzahl (0 = auto)", 199, 60, 80, 8, kNoWordWrap},
    {IDC_THREAD_COUNT, CtrlKind::Edit, "", 285, 57, 34, 14},
    {IDC_THREAD_COUNT_SPIN, CtrlKind::UpDown, "", 321, 57, 11, 14},
    {kIdcStatic, CtrlKind::Label, "Verzeichnis der eigenen Profile (wird angelegt, falls noch nicht vorhanden)", 8, 84,
     238, 8, kNoWordWrap},
    {IDC_PROFILE_PATH, CtrlKind::Edit, "", 7, 96, 399, 14},
    {IDC_WITH_SOUND, CtrlKind::CheckBox, "Mit Sound am Ende der Konvertierung", 8, 121, 137, 10},
};

} // namespace

// The page is 410 by 280 and carries kDlgChild, as a page of the parameters sheet. The two
// 399-wide path edits start at x 6 and 7, so they end at 405 and 406, inside that width.
const DialogTemplate kFfmpegPage{
    IDD_FFMPEG, "FFMPEG", "MS Shell Dlg", 8, 410, 280, kDlgChild, kFfmpegPageControls,
};
