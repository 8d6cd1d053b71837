// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The public keys whose signatures the updater trusts, each under the key id that an update list names.
struct TrustedKey
{
    QString id;
    QByteArray publicKeyDer; // an Ed25519 key as DER SubjectPublicKeyInfo
};

using TrustedKeys = QList<TrustedKey>;

// Reads the build setting's form: entries "id=key" separated by ";", where key is the base64 body of the
// PEM file that "openssl pkey -pubout" writes. Entries that are not Ed25519 public keys are left out.
TrustedKeys ParseTrustedKeys(const QString& setting);

// nullptr when no key has that id.
const TrustedKey* FindTrustedKey(const TrustedKeys& keys, const QString& id);
