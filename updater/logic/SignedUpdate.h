// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/TrustedKeys.h"
#include "updater/logic/UpdateListEntry.h"

#include <QByteArray>
#include <QString>

// A list entry carries its signature after the version:
//   name|version|size|sha256 hex|key id|Ed25519 signature, base64|
// The signature covers "Kestrix-update-1\n" + name + "|" + version + "|" + size + "|" + sha256, each field
// as written in the list. Only a valid signature by a trusted key makes the entry count.
struct SignedUpdate
{
    QString version;
    qint64 size = 0;
    QByteArray sha256; // 32 bytes
    QString keyId;
};

enum class SignatureVerdict {
    Valid,
    Unsigned,     // nothing after the version
    Malformed,    // fields missing or not of their form
    OtherProgram, // the entry's name is longer than the program's name
    UnknownKey,   // signed with a key that is not trusted
    BadSignature, // the signature does not match the fields
};

// The text that a signature covers.
QByteArray SignedUpdateText(const QString& name, const QString& version, const QString& size, const QString& sha256);

// Checks the entry found for programName against the trusted keys; fills update when valid.
SignatureVerdict VerifyUpdateEntry(const UpdateListEntry& entry, const QString& programName, const TrustedKeys& keys,
                                   SignedUpdate& update);

// A sentence for the diagnostic mode that says why an entry was not taken.
QString SignatureVerdictText(SignatureVerdict verdict, const QString& keyId);

// Largest program file that an entry may announce.
inline constexpr qint64 kMaxUpdateSize = qint64(1) << 30;
