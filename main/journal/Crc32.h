// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <cstdint>

// The CRC-32 of zlib and PNG (polynomial 0xEDB88320, reflected): the check of every part of the journal.
std::uint32_t Crc32(QByteArrayView bytes);
