// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/logic/UpdateChannel.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>

struct evp_pkey_st;

// Pieces that the update tests share: a signing key, signed list lines, a certificate and a local
// update server on 127.0.0.1.
namespace updatetest {

// An Ed25519 key pair made for one test run.
class SigningKey
{
public:
    SigningKey();
    ~SigningKey();
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    // The public key in the updater's setting form (base64 of the DER public key).
    QByteArray PublicKeyBase64() const;
    QByteArray Sign(const QByteArray& text) const;

private:
    evp_pkey_st* m_key;
};

QString Sha256Hex(const QByteArray& bytes);

// One signed list line "name|version|size|sha256|keyId|signature|" for the given file bytes.
QByteArray SignedLine(const QString& name, const QString& version, const QByteArray& file, const SigningKey& key,
                      const QString& keyId);

// A list file: "Kopfzeile" and the given lines, each ending in CR LF.
QByteArray ListFile(const QList<QByteArray>& lines);

// A self-signed certificate for 127.0.0.1, made with openssl in its own folder.
class Certificate
{
public:
    Certificate();
    bool IsValid() const { return m_valid; }
    QString CertFile() const { return m_dir.filePath(QStringLiteral("cert.pem")); }
    QString KeyFile() const { return m_dir.filePath(QStringLiteral("key.pem")); }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// Tests against the local HTTPS server: one certificate for 127.0.0.1 per test suite.
class CertifiedServerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_certificate = new Certificate; }
    static void TearDownTestSuite()
    {
        delete s_certificate;
        s_certificate = nullptr;
    }

    static Certificate* s_certificate;
};

// Serves the files of a folder on 127.0.0.1 (with TLS when a certificate is given) while it lives.
class Server
{
public:
    explicit Server(const QString& folder, const Certificate* certificate = nullptr);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    bool IsRunning() const { return m_port > 0; }
    // "https://127.0.0.1:port/" (or http without a certificate).
    QString BaseUrl() const;

private:
    QProcess m_process;
    int m_port = 0;
    bool m_tls = false;
};

// A tmpfs of its own with room for only a few bytes, for a disk that fills up. IsMounted() is false where
// this machine allows no mount.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return m_mounted; }
    QString Path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Records what the updater asks of the main program.
class RecordingChannel : public UpdateChannel
{
public:
    bool CreateMyWindow(QObject*, Events& events) override
    {
        pEvents = &events;
        return true;
    }
    UpdateParameters Parameters() const override { return parameters; }
    void RequestClose() override { ++closeRequests; }
    bool RequestDelete() override
    {
        ++deleteRequests;
        return true;
    }
    bool CreateNewProcess(const QString& cmdLine) override
    {
        std::lock_guard lock(m_mutex);
        m_started.append(cmdLine);
        return true;
    }
    QStringList Started() const
    {
        std::lock_guard lock(m_mutex);
        return m_started;
    }

    UpdateParameters parameters;
    Events* pEvents = nullptr; // the dialog's, once it has opened its window
    std::atomic<int> closeRequests{0};
    std::atomic<int> deleteRequests{0};

private:
    mutable std::mutex m_mutex;
    QStringList m_started;
};

bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Makes a folder unwritable, for root too (immutable flag) where the file system allows it; false when it
// cannot be done here. RestoreFolder undoes it.
bool MakeFolderUnwritable(const QString& path);
void RestoreFolder(const QString& path);

} // namespace updatetest
