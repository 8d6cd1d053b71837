// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/SignedUpdate.h"
#include "common/platform/StringTable.h"
#include "resources/UpdaterStringIds.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// The signed text starts with these bytes, and the signer must use exactly the same ones, or every
// signature fails.
constexpr char kSignedPrefix[] = "Kestrix-update-1\n";
constexpr int kSha256Size = 32;
constexpr int kSignatureSize = 64;

// At most 12 digits, so toLongLong cannot overflow. Signs, blanks and empty text are refused here,
// and oversized values are caught against kMaxUpdateSize later.
bool IsDecimal(const QString& text)
{
    if (text.isEmpty() || text.size() > 12) {
        return false;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

bool ReadSha256(const QString& hex, QByteArray& sha256)
{
    if (hex.size() != kSha256Size * 2) {
        return false;
    }
    // Every character is checked first because QByteArray::fromHex skips characters that are not
    // hex digits instead of failing.
    for (const QChar c : hex) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            return false;
        }
    }
    sha256 = QByteArray::fromHex(hex.toLatin1());
    return sha256.size() == kSha256Size;
}

// The key must parse as DER and be of type Ed25519. Ed25519 takes no separate digest, so the init
// gets null for it and the one-shot EVP_DigestVerify checks the whole text. Both OpenSSL objects
// are freed on every return by their unique_ptr.
bool VerifyEd25519(const QByteArray& publicKeyDer, const QByteArray& text, const QByteArray& signature)
{
    const auto* der = reinterpret_cast<const unsigned char*>(publicKeyDer.constData());
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(d2i_PUBKEY(nullptr, &der, publicKeyDer.size()),
                                                            EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!key || !context || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519 ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(text.constData()),
                            static_cast<size_t>(text.size())) == 1;
}

} // namespace

// Joins the fields as given, encoded as UTF-8, so "007" and "7" give different signed texts.
QByteArray SignedUpdateText(const QString& name, const QString& version, const QString& size, const QString& sha256)
{
    return QByteArray(kSignedPrefix) + name.toUtf8() + '|' + version.toUtf8() + '|' + size.toUtf8() + '|' +
           sha256.toUtf8();
}

SignatureVerdict VerifyUpdateEntry(const UpdateListEntry& entry, const QString& programName, const TrustedKeys& keys,
                                   SignedUpdate& update)
{
    // The prefix match of the list would let an entry signed for a longer name stand in for this program.
    if (entry.nameField.compare(programName, Qt::CaseInsensitive) != 0) {
        return SignatureVerdict::OtherProgram;
    }
    // A tail of only blanks counts as unsigned, not as malformed.
    if (entry.tail.trimmed().isEmpty()) {
        return SignatureVerdict::Unsigned;
    }
    // A trailing "|" gives an empty fifth field. Fields after the fourth are ignored.
    const QStringList fields = entry.tail.split(u'|');
    if (fields.size() < 4) {
        return SignatureVerdict::Malformed;
    }
    const QString& sizeText = fields[0];
    const QString& shaText = fields[1];
    const QString& keyId = fields[2];
    // The abort option makes invalid base64 give a false result instead of skipping characters.
    const auto signature =
        QByteArray::fromBase64Encoding(fields[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QByteArray sha256;
    if (!IsDecimal(sizeText) || !ReadSha256(shaText, sha256) || keyId.isEmpty() || !signature ||
        signature.decoded.size() != kSignatureSize) {
        return SignatureVerdict::Malformed;
    }
    // IsDecimal has already passed, so this conversion succeeds. A size of "0" is then refused as
    // malformed.
    const qint64 size = sizeText.toLongLong();
    if (size <= 0 || size > kMaxUpdateSize) {
        return SignatureVerdict::Malformed;
    }
    const TrustedKey* key = FindTrustedKey(keys, keyId);
    if (key == nullptr) {
        // Only the key id is stored, so the diagnostic text can name the unknown key.
        update.keyId = keyId;
        return SignatureVerdict::UnknownKey;
    }
    // The text is rebuilt from nameField as written in the list, not from programName, because the
    // name compare ignores case.
    if (!VerifyEd25519(key->publicKeyDer, SignedUpdateText(entry.nameField, entry.version, sizeText, shaText),
                       signature.decoded)) {
        return SignatureVerdict::BadSignature;
    }
    // The update is filled only here, after the signature matched.
    update.version = entry.version;
    update.size = size;
    update.sha256 = sha256;
    update.keyId = keyId;
    return SignatureVerdict::Valid;
}

// keyId is used only in the UnknownKey sentence.
QString SignatureVerdictText(SignatureVerdict verdict, const QString& keyId)
{
    switch (verdict) {
    case SignatureVerdict::Valid:
        return platform::LoadString(IDS_ENTRY_SIGNED);
    case SignatureVerdict::Unsigned:
        return platform::LoadString(IDS_ENTRY_UNSIGNED);
    case SignatureVerdict::Malformed:
        return platform::LoadString(IDS_ENTRY_UNREADABLE);
    case SignatureVerdict::OtherProgram:
        return platform::LoadString(IDS_ENTRY_OTHER_PROGRAM);
    case SignatureVerdict::UnknownKey:
        return platform::LoadString(IDS_ENTRY_UNKNOWN_KEY).arg(keyId);
    case SignatureVerdict::BadSignature:
        return platform::LoadString(IDS_ENTRY_BAD_SIGNATURE);
    }
    // Reached only for a value outside the enum.
    return QString();
}
