// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

// The video encoders of graphics cards that the converter may have: H.264, HEVC and AV1, each through the
// Linux video interface (VAAPI: Intel and AMD), NVIDIA's NVENC and Intel's Quick Sync (QSV). They sit at the
// end of the codec lists like any entry, but a box offers one only once a test encode on this machine
// worked (WorkingHardwareEncoders).
enum class HardwareApi { Vaapi, Nvenc, Qsv };

struct HARDWARE_ENCODER
{
    const char16_t* pszCodecName; // the converter's encoder name ("h264_vaapi")
    HardwareApi api;
    const char16_t* pszSoftware;   // the software encoder of the same format, taken where the card is missing
    const char16_t* pszFormat;     // the format as its codec box entry names it ("H264")
    const char16_t* pszFormatName; // the format as its hint names it ("H.264")
};

// All of them, H.264 first, then HEVC, then AV1, each through VAAPI, NVENC and QSV. The video codec lists
// append them in this order (CodecLists.h), so a new encoder goes at the end. They take the bitrate alone.
inline constexpr HARDWARE_ENCODER kHardwareEncoders[] = {
    {u"h264_vaapi", HardwareApi::Vaapi, u"libx264", u"H264", u"H.264"},
    {u"h264_nvenc", HardwareApi::Nvenc, u"libx264", u"H264", u"H.264"},
    {u"h264_qsv", HardwareApi::Qsv, u"libx264", u"H264", u"H.264"},
    {u"hevc_vaapi", HardwareApi::Vaapi, u"libx265", u"H265", u"H.265"},
    {u"hevc_nvenc", HardwareApi::Nvenc, u"libx265", u"H265", u"H.265"},
    {u"hevc_qsv", HardwareApi::Qsv, u"libx265", u"H265", u"H.265"},
    {u"av1_vaapi", HardwareApi::Vaapi, u"libsvtav1", u"AV1", u"AV1"},
    {u"av1_nvenc", HardwareApi::Nvenc, u"libsvtav1", u"AV1", u"AV1"},
    {u"av1_qsv", HardwareApi::Qsv, u"libsvtav1", u"AV1", u"AV1"},
};

// The interface's name as a codec box entry shows it ("VAAPI") and as its hint names it, with the makers of
// the cards ("VAAPI (Intel, AMD)"): product names, the same in every language.
const char16_t* HardwareApiName(HardwareApi api);
const char16_t* HardwareApiLongName(HardwareApi api);

inline std::span<const HARDWARE_ENCODER> HardwareEncoderTable()
{
    return kHardwareEncoders;
}

// The table's entry for a converter codec name; null for every other codec (software encoders, "copy").
const HARDWARE_ENCODER* FindHardwareEncoder(QStringView codecName);

// One encoder whose test encode worked, with the device it worked on (VAAPI: the render node, such as
// /dev/dri/renderD128; empty for the others, which find their card themselves).
struct WorkingEncoder
{
    QString csCodec;
    QString csDevice;

    bool operator==(const WorkingEncoder&) const = default;
};

using WorkingEncoderList = std::vector<WorkingEncoder>;

// The encoders of this session's probe; empty until the probe has answered, and on a machine without a
// working card. Read and set on the window thread only (the probe's thread hands its answer over).
const WorkingEncoderList& WorkingHardwareEncoders();
void SetWorkingHardwareEncoders(WorkingEncoderList encoders);

// The working encoder of that name, or null (also for every software encoder).
const WorkingEncoder* FindWorkingEncoder(QStringView codecName);

// Whether a codec list entry may be offered: every software entry, a hardware one only when it works here.
bool CodecOffered(QStringView codecName);
