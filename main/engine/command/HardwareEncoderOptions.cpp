// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/command/HardwareEncoderOptions.h"

#include "main/profiles/HardwareEncoders.h"

// Only encoders found in the table with the VAAPI API count; an unknown name gives false.
bool HardwareEncoderScales(const QString& codecName)
{
    const HARDWARE_ENCODER* encoder = FindHardwareEncoder(codecName);
    return encoder != nullptr && encoder->api == HardwareApi::Vaapi;
}

QStringList HardwareEncoderOptions(const QString& codecName, const QString& device, int width, int height)
{
    if (!HardwareEncoderScales(codecName)) {
        return {};
    }
    QString filter = QStringLiteral("format=nv12,hwupload");
    // For example, 1280 by 720 gives "scale=1280:720,format=nv12,hwupload". If either side is 0 or
    // less, the scale step is left out.
    if (width > 0 && height > 0) {
        filter.prepend(QStringLiteral("scale=%1:%2,").arg(width).arg(height));
    }
    return {QStringLiteral("-vaapi_device"), device, QStringLiteral("-vf"), filter};
}
