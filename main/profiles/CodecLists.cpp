// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/CodecLists.h"

#include "main/profiles/CodecsDaten.h"
#include "main/profiles/Keyword.h"

namespace {

constexpr const char16_t* kHintNoAudio = u"Es wird kein Audio ausgegeben";
constexpr const char16_t* kHintCopyAudio = u"Audio wird von der Quelldatei kopiert und nicht neu kodiert.\n"
                                           u"Bitrate und Samplerate werden ignoriert.";
constexpr const char16_t* kHintOpus = u"Codec ist Opus, Audio Samplerate muß 48, 24, 16, 12 oder 8 kHz sein";

} // namespace

const CODEC_ENTRY g_mp4AudioCodecs[] = {
    {u"ohne Audio", u"", kHintNoAudio},
    {u"AC-3", u"ac3", u"Codec ist AC-3, Audio Bitrate muß >= 96 sein"},
    {u"AAC", u"aac", u"Codec ist AAC, Notwendig für Flash Wiedergabe"},
    {u"Kopieren", u"copy", kHintCopyAudio},
    // FLAC stays out: the MP4 muxer takes it only as an experiment.
    {u"Opus", u"libopus", kHintOpus},
    {nullptr, nullptr, nullptr},
};

// WebM takes no further audio codec: Vorbis and Opus are all it allows.
const CODEC_ENTRY g_webmAudioCodecs[] = {
    {u"ohne Audio", u"", kHintNoAudio},
    {u"Vorbis", u"libvorbis", u"Codec ist Vorbis, Audio Bitrate muß >= 96 sein"},
    {u"Opus", u"libopus", u"Codec ist Opus"},
    {u"Kopieren", u"copy", kHintCopyAudio},
    {nullptr, nullptr, nullptr},
};

const CODEC_ENTRY g_mkvAudioCodecs[] = {
    {u"ohne Audio", u"", kHintNoAudio},
    {u"AAC", u"aac", u"Codec ist AAC"},
    {u"AC-3", u"ac3", u"Codec ist AC-3, Audio Bitrate muß >= 96 sein"},
    {u"Opus", u"libopus", kHintOpus},
    {u"FLAC", u"flac", u"Codec ist FLAC (verlustfrei), die Audio Bitrate wird ignoriert"},
    {u"Vorbis", u"libvorbis", u"Codec ist Vorbis, Audio Bitrate muß >= 96 sein"},
    {u"Kopieren", u"copy", kHintCopyAudio},
    {nullptr, nullptr, nullptr},
};

int CodecListCount(const CODEC_ENTRY* list)
{
    int count = 0;
    while (list != nullptr && list[count].pszDisplay != nullptr) {
        ++count;
    }
    return count;
}

const CODEC_ENTRY* CodecListEntry(const CODEC_ENTRY* list, int index)
{
    if (index < 0 || index >= CodecListCount(list)) {
        return nullptr;
    }
    return &list[index];
}

QString CodecNameAt(const CODEC_ENTRY* list, int index)
{
    const CODEC_ENTRY* entry = CodecListEntry(list, index);
    return entry != nullptr ? QString::fromUtf16(entry->pszCodecName) : QString();
}

bool CodecHasRateModes(QStringView codecName)
{
    return codecName == u"libx265" || codecName == u"libsvtav1";
}

const char16_t* FastPresetArguments(QStringView codecName)
{
    // x265's default is "medium"; SVT-AV1's is preset 10 of 0 (slowest) to 13.
    if (codecName == u"libx265") {
        return u" -preset veryfast";
    }
    if (codecName == u"libsvtav1") {
        return u" -preset 12";
    }
    return nullptr;
}

const char16_t* CrfHint(QStringView codecName)
{
    if (codecName == u"libx265") {
        return u"Qualitätswert (CRF) für H.265 im Bereich von 0 bis 51, üblich sind 18 bis 28.\n"
               u"Kleinere Werte erzeugen eine bessere Qualität.";
    }
    if (codecName == u"libsvtav1") {
        return u"Qualitätswert (CRF) für AV1 im Bereich von 1 bis 63, üblich sind 25 bis 40.\n"
               u"Kleinere Werte erzeugen eine bessere Qualität.";
    }
    return nullptr;
}

QString CodecModeHint(const QString& modeHint, QStringView codecName)
{
    QString hint = modeHint;
    if (codecName == u"libx265") {
        hint.replace(QStringLiteral("CRF=4 bis 63."), QStringLiteral("CRF=0 bis 51 (H.265)."));
    } else if (codecName == u"libsvtav1") {
        hint.replace(QStringLiteral("CRF=4 bis 63."), QStringLiteral("CRF=1 bis 63 (AV1)."));
    }
    return hint;
}

void AssignCodecLists(CODECS_DATEN& record)
{
    record.pVideoCodecs = nullptr;
    record.pAudioCodecs = nullptr;
    if (record.nDialog != kDialogExtended) {
        return;
    }
    const QString ext = TextOf(record.szExt);
    if (KeywordEquals(ext, u"webm")) {
        record.pVideoCodecs = g_webmVideoCodecs;
        record.pAudioCodecs = g_webmAudioCodecs;
    } else if (KeywordEquals(ext, u"mp4")) {
        record.pVideoCodecs = g_mp4VideoCodecs;
        record.pAudioCodecs = g_mp4AudioCodecs;
    } else if (KeywordEquals(ext, u"mkv")) {
        record.pVideoCodecs = g_mkvVideoCodecs;
        record.pAudioCodecs = g_mkvAudioCodecs;
    }
}
