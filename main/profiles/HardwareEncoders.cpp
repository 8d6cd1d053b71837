// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/profiles/HardwareEncoders.h"

#include <algorithm>
#include <utility>

namespace {

// A function-local static is built on first use, so every call before SetWorkingHardwareEncoders
// sees an empty list.
WorkingEncoderList& Working()
{
    static WorkingEncoderList encoders;
    return encoders;
}

} // namespace

// The whole name must match exactly and case-sensitively, so "H264_VAAPI" finds nothing and counts
// as a software codec.
const HARDWARE_ENCODER* FindHardwareEncoder(QStringView codecName)
{
    const auto* found =
        std::find_if(std::begin(kHardwareEncoders), std::end(kHardwareEncoders),
                     [codecName](const auto& encoder) { return codecName == QStringView(encoder.pszCodecName); });
    return found != std::end(kHardwareEncoders) ? found : nullptr;
}

const char16_t* HardwareApiName(HardwareApi api)
{
    switch (api) {
    case HardwareApi::Vaapi:
        return u"VAAPI";
    case HardwareApi::Nvenc:
        return u"NVENC";
    case HardwareApi::Qsv:
        return u"QSV";
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    return u"";
}

const char16_t* HardwareApiLongName(HardwareApi api)
{
    switch (api) {
    case HardwareApi::Vaapi:
        return u"VAAPI (Intel, AMD)";
    case HardwareApi::Nvenc:
        return u"NVENC (NVIDIA)";
    case HardwareApi::Qsv:
        return u"Quick Sync (Intel)";
    }
    return u"";
}

const WorkingEncoderList& WorkingHardwareEncoders()
{
    return Working();
}

void SetWorkingHardwareEncoders(WorkingEncoderList encoders)
{
    // Replaces the whole list; pointers handed out earlier by FindWorkingEncoder point into the
    // old storage and must not be used after this.
    Working() = std::move(encoders);
}

const WorkingEncoder* FindWorkingEncoder(QStringView codecName)
{
    const WorkingEncoderList& encoders = Working();
    const auto found = std::find_if(encoders.begin(), encoders.end(), [codecName](const WorkingEncoder& encoder) {
        return encoder.csCodec == codecName;
    });
    return found != encoders.end() ? &*found : nullptr;
}

bool CodecOffered(QStringView codecName)
{
    // A name missing from the hardware table, the empty name included, is always offered;
    // "h264_nvenc" is offered only once the probe has listed it.
    return FindHardwareEncoder(codecName) == nullptr || FindWorkingEncoder(codecName) != nullptr;
}
