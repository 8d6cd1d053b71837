// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/updater/UpdateTestSupport.h"
#include "resources/strings/UpdaterStrings.h"
#include "tests/support/StringTableEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updatetest {

// The suite-wide certificate exists only between SetUpTestSuite and TearDownTestSuite of a
// CertifiedServerTest suite and is null outside it, so tests may dereference it only while such a
// suite runs.
Certificate* CertifiedServerTest::s_certificate = nullptr;

// Each SigningKey makes a fresh Ed25519 key, so a line signed by one object does not verify
// against another object's public key, which is how the tests build lines from an unknown signer.
SigningKey::SigningKey() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}

SigningKey::~SigningKey()
{
    EVP_PKEY_free(m_key);
}

QByteArray SigningKey::PublicKeyBase64() const
{
    unsigned char* der = nullptr;
    // i2d_PUBKEY allocates the DER encoding of the public key and returns its length; the bytes
    // are copied into the QByteArray before OPENSSL_free releases the buffer.
    const int length = i2d_PUBKEY(m_key, &der);
    QByteArray bytes(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return bytes.toBase64();
}

QByteArray SigningKey::Sign(const QByteArray& text) const
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 signatures are 64 bytes; length starts as the buffer size, EVP_DigestSign writes the
    // real count into it, and the buffer is cut to that count afterwards.
    size_t length = 64;
    QByteArray signature(64, '\0');
    // Ed25519 takes no separate digest, so the digest argument is nullptr and the whole text goes
    // through one EVP_DigestSign call instead of update and final steps.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(text.constData()), static_cast<size_t>(text.size()));
    EVP_MD_CTX_free(context);
    signature.resize(static_cast<qsizetype>(length));
    return signature;
}

QString Sha256Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray SignedLine(const QString& name, const QString& version, const QByteArray& file, const SigningKey& key,
                      const QString& keyId)
{
    const QByteArray size = QByteArray::number(file.size());
    const QByteArray sha = Sha256Hex(file).toLatin1();
    // Only the fixed header line and the first four fields are signed, not the key id; changing
    // any signed field, such as the version, breaks the signature. Example: Kestrix, 7,0,3,0 and
    // 2097152 bytes give "Kestrix-update-1\nKestrix|7,0,3,0|2097152|" followed by the 64 hex
    // digits of the hash.
    const QByteArray text = "Kestrix-update-1\n" + name.toUtf8() + '|' + version.toUtf8() + '|' + size + '|' + sha;
    return name.toUtf8() + '|' + version.toUtf8() + '|' + size + '|' + sha + '|' + keyId.toUtf8() + '|' +
           key.Sign(text).toBase64() + '|';
}

QByteArray ListFile(const QList<QByteArray>& lines)
{
    // The list always starts with the header row, and every entry, the last one included, ends in
    // CR LF.
    QByteArray list = "Kopfzeile\r\n";
    for (const QByteArray& line : lines) {
        list += line + "\r\n";
    }
    return list;
}

Certificate::Certificate()
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), KeyFile(), QStringLiteral("-out"), CertFile(), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // The certificate counts as valid only if openssl finishes within 30 s, exits with 0 and has
    // written the certificate file; if openssl cannot be started, waitForFinished fails and
    // m_valid stays false.
    m_valid = openssl.waitForFinished(30000) && openssl.exitCode() == 0 && QFile::exists(CertFile());
}

Server::Server(const QString& folder, const Certificate* certificate) : m_tls(certificate != nullptr)
{
    QStringList arguments{QStringLiteral(KESTRIX_FIXTURES_DIR "/update_server.py"), folder};
    if (certificate != nullptr) {
        arguments << QStringLiteral("--cert") << certificate->CertFile() << QStringLiteral("--key")
                  << certificate->KeyFile();
    }
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), arguments);
    if (!m_process.waitForStarted(10000)) {
        return;
    }
    // Waits up to 10 s for each read until the script has printed one full line on stdout; stderr
    // is forwarded, so only stdout carries this line.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(10000)) {
    }
    // The first line is taken as the port; an empty or non-numeric line gives 0, so IsRunning
    // reports false.
    m_port = m_process.readLine().trimmed().toInt();
}

Server::~Server()
{
    // Closing stdin first gives the script a chance to end on its own; if it is still running
    // after 5 s it is killed and then reaped.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString Server::BaseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2/").arg(m_tls ? u"https" : u"http").arg(m_port);
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // An existing file is truncated; the result is true only when every byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace {

// The reasons the version test and the download give are the updater's texts.
[[maybe_unused]] const auto* const kStrings = InstallStringTableForTests(UpdaterStringTable());

bool CanCreateIn(const QString& path)
{
    // O_EXCL makes creation fail if a .probe file already exists; the probe is removed at once, so
    // a successful test leaves the folder unchanged.
    const QByteArray probe = QDir(path).filePath(QStringLiteral(".probe")).toLocal8Bit();
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

bool SetImmutable(const QString& path, bool immutable)
{
    // O_DIRECTORY makes the open fail for anything that is not a folder.
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    // Only the immutable bit is changed and the other inode flags are kept; setting it fails
    // without the needed privilege or on a file system without these flags.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace

SmallFileSystem::SmallFileSystem(qint64 bytes)
{
    // The size option caps the whole file system, for example 65536 bytes in the disk-full case.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    // Mounting needs privileges; when it fails, m_mounted is false and Path still names an
    // ordinary, empty temporary folder.
    m_mounted = m_dir.isValid() &&
                ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH detaches the mount even while it is busy, so QTemporaryDir can then remove the
    // underlying folder.
    if (m_mounted) {
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
}

bool MakeFolderUnwritable(const QString& path)
{
    ::chmod(path.toLocal8Bit().constData(), 0555);
    // When the mode alone already stops creation, as it does for a non-root user, nothing more is
    // needed.
    if (!CanCreateIn(path)) {
        return true;
    }
    // Root writes into any folder whatever its mode.
    return SetImmutable(path, true) && !CanCreateIn(path);
}

void RestoreFolder(const QString& path)
{
    // The immutable bit is cleared first, because chmod fails on an immutable inode.
    SetImmutable(path, false);
    ::chmod(path.toLocal8Bit().constData(), 0755);
}

} // namespace updatetest
