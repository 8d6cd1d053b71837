// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the converter needs besides "-vcodec" to encode on a graphics card, as single arguments. VAAPI takes
// its device (the render node) and the upload of the pictures into the card's memory; a picture size then
// goes into that filter chain ahead of the upload, since the converter cannot scale pictures that are
// already on the card (width and height 0: the input's size). NVENC and QSV take the pictures as they are:
// nothing. Empty also for every software encoder.
QStringList HardwareEncoderOptions(const QString& codecName, const QString& device, int width = 0, int height = 0);

// Whether the size goes into HardwareEncoderOptions' filter instead of "-s".
bool HardwareEncoderScales(const QString& codecName);
