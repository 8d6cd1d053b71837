// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/TrustedKeys.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace {

// d2i_PUBKEY advances data past the bytes it parsed. Requiring it to reach the end refuses DER
// with trailing bytes.
bool IsEd25519PublicKey(const QByteArray& der)
{
    const auto* data = reinterpret_cast<const unsigned char*>(der.constData());
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &data, der.size());
    const bool ok = key != nullptr && EVP_PKEY_get_id(key) == EVP_PKEY_ED25519 &&
                    data == reinterpret_cast<const unsigned char*>(der.constData()) + der.size();
    EVP_PKEY_free(key);
    return ok;
}

} // namespace

TrustedKeys ParseTrustedKeys(const QString& setting)
{
    TrustedKeys keys;
    // Skipping empty parts lets ";;" and a trailing ";" pass.
    const QStringList entries = setting.split(u';', Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        // Leaves out entries without "=" and entries that start with "=", which would have an
        // empty id.
        if (equals <= 0) {
            continue;
        }
        const QString id = entry.left(equals).trimmed();
        const auto decoded = QByteArray::fromBase64Encoding(entry.mid(equals + 1).trimmed().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (id.isEmpty() || !decoded || !IsEd25519PublicKey(*decoded)) {
            continue;
        }
        // Duplicate ids are all kept, and FindTrustedKey returns the first.
        keys.append(TrustedKey{id, *decoded});
    }
    return keys;
}

// The id compare is exact and case-sensitive.
const TrustedKey* FindTrustedKey(const TrustedKeys& keys, const QString& id)
{
    for (const TrustedKey& key : keys) {
        if (key.id == id) {
            return &key;
        }
    }
    return nullptr;
}
