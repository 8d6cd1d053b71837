// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/CodecLists.h"

#include "common/platform/StringTable.h"
#include "main/profiles/CodecsDaten.h"
#include "main/profiles/Keyword.h"
#include "main/profiles/RateModes.h"
#include "resources/MainStringIds.h"

// Each list ends with the {0, nullptr, 0} entry that CodecListCount stops at. The position of an
// entry is the index profiles store in cAudioCodec, so inserting an entry shifts the choice of
// existing profiles. An empty codec name means the output has no audio stream.
const CODEC_ENTRY g_mp4AudioCodecs[] = {
    {IDS_CODEC_NO_AUDIO, u"", IDS_HINT_NO_AUDIO},
    {IDS_CODEC_AC3, u"ac3", IDS_HINT_AC3},
    {IDS_CODEC_AAC, u"aac", IDS_HINT_AAC_FLASH},
    {IDS_CODEC_COPY, u"copy", IDS_HINT_COPY_AUDIO},
    // FLAC stays out: the MP4 muxer takes it only as an experiment.
    {IDS_CODEC_OPUS, u"libopus", IDS_HINT_OPUS_SAMPLERATE},
    {0, nullptr, 0},
};

// WebM takes no further audio codec: Vorbis and Opus are all it allows.
const CODEC_ENTRY g_webmAudioCodecs[] = {
    {IDS_CODEC_NO_AUDIO, u"", IDS_HINT_NO_AUDIO},
    {IDS_CODEC_VORBIS, u"libvorbis", IDS_HINT_VORBIS},
    {IDS_CODEC_OPUS, u"libopus", IDS_HINT_OPUS},
    {IDS_CODEC_COPY, u"copy", IDS_HINT_COPY_AUDIO},
    {0, nullptr, 0},
};

// Index 3 ("libopus") is used by the AV1 rows in Matroska, and index 6 ("copy") by the copy row.
const CODEC_ENTRY g_mkvAudioCodecs[] = {
    {IDS_CODEC_NO_AUDIO, u"", IDS_HINT_NO_AUDIO},   {IDS_CODEC_AAC, u"aac", IDS_HINT_AAC},
    {IDS_CODEC_AC3, u"ac3", IDS_HINT_AC3},          {IDS_CODEC_OPUS, u"libopus", IDS_HINT_OPUS_SAMPLERATE},
    {IDS_CODEC_FLAC, u"flac", IDS_HINT_FLAC},       {IDS_CODEC_VORBIS, u"libvorbis", IDS_HINT_VORBIS},
    {IDS_CODEC_COPY, u"copy", IDS_HINT_COPY_AUDIO}, {0, nullptr, 0},
};

int CodecListCount(const CODEC_ENTRY* list)
{
    int count = 0;
    // A null list counts as empty. Without its terminating entry the loop would run past the end
    // of the list.
    while (list != nullptr && list[count].nDisplay != 0) {
        ++count;
    }
    return count;
}

const CODEC_ENTRY* CodecListEntry(const CODEC_ENTRY* list, int index)
{
    // Out-of-range and negative indices give null. Each call counts the list again.
    if (index < 0 || index >= CodecListCount(list)) {
        return nullptr;
    }
    return &list[index];
}

QString CodecNameAt(const CODEC_ENTRY* list, int index)
{
    const CODEC_ENTRY* entry = CodecListEntry(list, index);
    // An out-of-range index gives an empty text, as does the no-audio entry with its empty codec
    // name.
    return entry != nullptr ? QString::fromUtf16(entry->pszCodecName) : QString();
}

bool CodecHasRateModes(QStringView codecName)
{
    // Exact, case-sensitive names. These three are the codecs with entries in kCrfRanges.
    return codecName == u"libx264" || codecName == u"libx265" || codecName == u"libsvtav1";
}

const char16_t* FastPresetArguments(QStringView codecName)
{
    // x265's default is "medium"; SVT-AV1's is preset 10 of 0 (slowest) to 13.
    if (codecName == u"libx265") {
        // The result starts with a space so it can be appended directly to an argument line.
        // Codecs not named here, including libx264, return null.
        return u" -preset veryfast";
    }
    if (codecName == u"libsvtav1") {
        return u" -preset 12";
    }
    return nullptr;
}

QString CodecDisplayText(const CODEC_ENTRY& entry)
{
    const QString text = platform::LoadString(entry.nDisplay);
    if (entry.pCard == nullptr) {
        return text;
    }
    // For a graphics card's entry, the loaded text's place markers are filled with the encoder's
    // format and its interface name.
    return text.arg(QString::fromUtf16(entry.pCard->pszFormat), QString::fromUtf16(HardwareApiName(entry.pCard->api)));
}

QString CodecHintText(const CODEC_ENTRY& entry)
{
    const QString text = platform::LoadString(entry.nHint);
    if (entry.pCard == nullptr) {
        return text;
    }
    // Unlike the display text, the hint uses the long format name and the long interface name.
    return text.arg(QString::fromUtf16(entry.pCard->pszFormatName),
                    QString::fromUtf16(HardwareApiLongName(entry.pCard->api)));
}

namespace {

// The CRF ranges of the codecs with one of their own, and the values usual for them.
struct CRF_RANGE
{
    const char16_t* pszCodecName;
    const char16_t* pszFormat;
    int nLowest;
    int nHighest;
    int nUsualLowest;
    int nUsualHighest;
};

// The extended panel's range for every other codec.
constexpr int kGeneralCrfLowest = 4;
// Used for every codec missing from kCrfRanges. CodecModeHint shows it in that case.
constexpr int kGeneralCrfHighest = 63;

// Each row gives the full range and then the usual range. For example, SVT-AV1 accepts 1 to 63 and
// usually uses 25 to 40.
constexpr CRF_RANGE kCrfRanges[] = {
    {u"libx264", u"H.264", 0, 51, 18, 28},
    {u"libx265", u"H.265", 0, 51, 18, 28},
    {u"libsvtav1", u"AV1", 1, 63, 25, 40},
};

const CRF_RANGE* FindCrfRange(QStringView codecName)
{
    for (const CRF_RANGE& range : kCrfRanges) {
        if (codecName == range.pszCodecName) {
            return &range;
        }
    }
    return nullptr;
}

} // namespace

QString CrfHint(QStringView codecName)
{
    const CRF_RANGE* range = FindCrfRange(codecName);
    // A codec without its own range gets an empty hint, not the general one.
    if (range == nullptr) {
        return {};
    }
    // For "libx265" the text is filled with "H.265", 0, 51, 18 and 28, in that order.
    return platform::LoadString(IDS_HINT_CRF_OF_CODEC)
        .arg(QString::fromUtf16(range->pszFormat), QString::number(range->nLowest), QString::number(range->nHighest),
             QString::number(range->nUsualLowest), QString::number(range->nUsualHighest));
}

QString RateModeText(const RATE_MODE& mode)
{
    return platform::LoadString(mode.nDisplay);
}

QString CodecModeHint(const RATE_MODE& mode, QStringView codecName)
{
    const QString hint = platform::LoadString(mode.nHint);
    // Only rate modes flagged with bCrfRange get a range filled into their hint.
    if (!mode.bCrfRange) {
        return hint;
    }
    // The panel's general range, unless the codec has one of its own.
    const CRF_RANGE* range = FindCrfRange(codecName);
    // A codec with its own range fills in its lowest and highest value and its format. Any other
    // codec fills in the general 4 and 63.
    const QString crfRange = range == nullptr
                                 ? platform::LoadString(IDS_CRF_RANGE)
                                       .arg(QString::number(kGeneralCrfLowest), QString::number(kGeneralCrfHighest))
                                 : platform::LoadString(IDS_CRF_RANGE_OF_CODEC)
                                       .arg(QString::number(range->nLowest), QString::number(range->nHighest),
                                            QString::fromUtf16(range->pszFormat));
    return hint.arg(crfRange);
}

void AssignCodecLists(CODECS_DATEN& record)
{
    // Both lists are cleared first, so a record of another dialog, or one with an unknown
    // extension, never keeps stale lists.
    record.pVideoCodecs = nullptr;
    record.pAudioCodecs = nullptr;
    if (record.nDialog != kDialogExtended) {
        return;
    }
    const QString ext = TextOf(record.szExt);
    // The extension is compared with KeywordEquals. Extensions other than webm, mp4 and mkv leave
    // both lists null.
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
