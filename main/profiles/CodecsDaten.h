// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

struct CODEC_ENTRY;

// One conversion profile, built in or read from a profile file. A plain record: created zero-filled, the
// text fields are fixed arrays of UTF-16 code units that always hold a terminator.
struct CODECS_DATEN
{
    char16_t szName[120];            // profile name as the profile box shows it
    std::int32_t bIntern;            // 1 = built-in record; never stored in files
    std::int32_t nDialog;            // settings panel: 109 classic, 143 VP8, 144 extended, 135 rename
    char16_t szCodec[50];            // codec keyword of panels 109 and 143 ("MPEG2", "MP4", "VP8" ...)
    char16_t szExt[10];              // output extension without the dot
    std::int32_t nBreite;            // picture width; 0 = the input's
    std::int32_t nHoehe;             // picture height; 0 = the input's
    double dBitrate;                 // video bitrate, kbit/s
    double dFramerate;               // frames per second; 0 = the input's
    std::int32_t bProgressiv;        // 1 = deinterlace
    double dAudioBitrate;            // kbit/s
    double dSamplerate;              // kHz
    std::int32_t bVideo;             // 1 = with video output
    std::int32_t bAudio;             // 1 = with audio output
    std::int32_t nFrameanzahl;       // frames to write; 0 = all
    std::int32_t nStartposition;     // start in whole seconds
    std::int32_t nLaenge;            // length in whole seconds; 0 = to the end
    std::int32_t nLevel;             // H.264 level times ten; 0 = none
    std::int32_t nFlags;             // bit 0: the rename entry; bit 1: an x264 record's rate mode holds
    std::int32_t bSchnell;           // 1 = fast conversion
    std::uint8_t cAudioTyp;          // MP4 audio type of panel 109: 0 AC-3, 1 AAC, other = none
    std::int32_t nModus;             // rate mode, read by the panel's own mode table
    std::uint8_t cCRF;               // quality value
    std::uint8_t cQMin;              // smallest quantiser
    std::uint8_t cQMax;              // largest quantiser
    std::uint32_t crTransparent;     // 0x00BBGGRR laid under the pictures of an image series
    std::int32_t bBildserie;         // 1 = the input is one picture of a numbered series
    const CODEC_ENTRY* pVideoCodecs; // codec lists of a panel-144 record (both set or both null)
    const CODEC_ENTRY* pAudioCodecs;
    std::uint8_t cVideoCodec; // index into pVideoCodecs
    std::uint8_t cAudioCodec; // index into pAudioCodecs
    std::int32_t nGruppe;     // profile groups that list a built-in record
};

inline constexpr std::int32_t kDialogClassic = 109;
inline constexpr std::int32_t kDialogVp8 = 143;
inline constexpr std::int32_t kDialogExtended = 144;
inline constexpr std::int32_t kDialogRename = 135;

inline constexpr std::int32_t kFlagRename = 1;
// Set on an extended-panel record saved with x264 and a rate mode chosen. Before x264 had rate modes its mode box
// was hidden and kept whatever mode the record had before (a WebM or x265 one), so a record without this bit
// converts by its bitrate alone, as it always has.
inline constexpr std::int32_t kFlagX264RateMode = 2;

// cAudioTyp when neither MP4 audio type is checked, as saved profiles have always held it (no button's number,
// 0, less the first button's, cut to a byte). Any value but 0 and 1 means no audio type.
inline constexpr std::uint8_t kAudioTypNone = 214;

// 0x00BBGGRR for green.
inline constexpr std::uint32_t kColorGreen = 0x00FF00;

// A new zero-filled record on the heap.
std::unique_ptr<CODECS_DATEN> NewCodecsDaten();

// Copies text into a fixed array, cut so that the terminator fits; the code units after it are zero.
template <std::size_t N> void SetText(char16_t (&field)[N], QStringView text)
{
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(text.size()), N - 1);
    for (std::size_t i = 0; i < N; ++i) {
        field[i] = i < count ? text[static_cast<qsizetype>(i)].unicode() : u'\0';
    }
}

// The text of a fixed array up to its terminator (or its end, should a terminator be missing).
template <std::size_t N> QString TextOf(const char16_t (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != u'\0') {
        ++length;
    }
    return QString::fromUtf16(field, static_cast<qsizetype>(length));
}

// Forces the terminator at the end of a fixed array and clears everything after the first one.
template <std::size_t N> void TerminateText(char16_t (&field)[N])
{
    field[N - 1] = u'\0';
    bool ended = false;
    for (std::size_t i = 0; i < N; ++i) {
        ended = ended || field[i] == u'\0';
        if (ended) {
            field[i] = u'\0';
        }
    }
}
