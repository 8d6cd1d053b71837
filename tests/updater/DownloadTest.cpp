// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/updater/UpdateTestSupport.h"
#include "updater/logic/InstallFile.h"
#include "updater/logic/VerifiedDownload.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

#include <sys/stat.h>

namespace {

using namespace updatetest;

// Returns the raw 32-byte digest, the form that DownloadRequest and InstallFileCopy are given
// here.
QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Serves the files in m_served through m_server with the test certificate; downloads land in
// m_local.
class VerifiedDownloadTest : public CertifiedServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_certificate->IsValid());
        m_program = QByteArray(200000, 'k');
        // Every seventh byte gets i % 251, so the content is not uniform; for example, byte 252
        // becomes 1.
        for (qsizetype i = 0; i < m_program.size(); i += 7) {
            m_program[i] = static_cast<char>(i % 251);
        }
        const QString served = m_served.path() + u'/';
        ASSERT_TRUE(WriteFile(served + "Kestrix", m_program));
        // "kurz" and "lang" differ from the program only in size, one byte either way. "anders"
        // keeps the size but changes byte 1000 from 'k' to 'X'. Size and hash are therefore each
        // tested alone.
        ASSERT_TRUE(WriteFile(served + "kurz", m_program.left(m_program.size() - 1)));
        ASSERT_TRUE(WriteFile(served + "lang", m_program + "x"));
        QByteArray other = m_program;
        other[1000] = 'X';
        ASSERT_TRUE(WriteFile(served + "anders", other));
    }

    DownloadRequest Request(const QString& name) const
    {
        // The expected size and hash are always those of m_program, whatever name is fetched, so
        // any other served file must fail verification.
        return DownloadRequest{m_server.BaseUrl() + name, m_local.filePath(QStringLiteral("Kestrix")), m_program.size(),
                               Sha256(m_program), HttpSettings{s_certificate->CertFile()}};
    }

    QTemporaryDir m_served;
    QTemporaryDir m_local;
    Server m_server{m_served.path(), s_certificate};
    QByteArray m_program;
};

TEST_F(VerifiedDownloadTest, AcceptsOnlyTheSignedBytesAndDeletesEverythingElse)
{
    ASSERT_TRUE(m_server.IsRunning());
    struct Case
    {
        const char* what;
        DownloadRequest request;
        int result;
        DownloadFailure failure;
    };
    DownloadRequest untrusted = Request(QStringLiteral("Kestrix"));
    // Without the CA file the server's certificate is not accepted, which the cases expect as a
    // Transfer failure rather than NotSigned.
    untrusted.http.caFile.clear();
    const Case cases[] = {
        {"404", Request(QStringLiteral("fehlt")), kDownloadFailed, DownloadFailure::Transfer},
        {"shorter body", Request(QStringLiteral("kurz")), kDownloadFailed, DownloadFailure::NotSigned},
        {"longer body", Request(QStringLiteral("lang")), kDownloadFailed, DownloadFailure::NotSigned},
        {"wrong hash", Request(QStringLiteral("anders")), kDownloadFailed, DownloadFailure::NotSigned},
        {"connection cut", Request(QStringLiteral("Kestrix.cut")), kDownloadFailed, DownloadFailure::Transfer},
        {"certificate not trusted", untrusted, kDownloadFailed, DownloadFailure::Transfer},
        {"the signed file", Request(QStringLiteral("Kestrix")), kDownloadComplete, DownloadFailure::None},
    };
    for (const Case& c : cases) {
        // Each case starts with its own cancel flag, and last at -1. A failed case may therefore
        // report -1 when no block arrived; this still satisfies the EXPECT_LE below.
        std::atomic<int> cancel{0};
        qint64 last = -1;
        QString error;
        DownloadFailure failure = DownloadFailure::None;
        const int result = DownloadVerified(
            c.request, cancel, [&last](qint64 received) { last = received; }, &error, &failure);
        EXPECT_EQ(result, c.result) << c.what << ": " << error.toStdString();
        EXPECT_EQ(failure, c.failure) << c.what;
        const QString local = c.request.localPath;
        if (c.result == kDownloadComplete) {
            EXPECT_EQ(ReadFile(local), m_program) << c.what;
            EXPECT_EQ(last, m_program.size()) << c.what;
        } else {
            // On any failure the local file must not remain, partial or whole.
            EXPECT_FALSE(QFileInfo::exists(local)) << c.what;
            EXPECT_LE(last, m_program.size()) << c.what;
        }
    }
}

TEST_F(VerifiedDownloadTest, CancelEndsAfterTheCurrentBlockAndDeletesThePartialFile)
{
    std::atomic<int> cancel{0};
    int blocks = 0;
    // The first progress call sets cancel. Exactly one call is expected, so the flag is checked
    // before the next block is read.
    const int result = DownloadVerified(Request(QStringLiteral("Kestrix")), cancel, [&](qint64) {
        ++blocks;
        cancel = 1;
    });
    EXPECT_EQ(result, kDownloadCancelled);
    EXPECT_EQ(blocks, 1);
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath(QStringLiteral("Kestrix"))));
}

// The server sends 64 KiB and then nothing more while holding the connection: cancel still ends it at once.
TEST_F(VerifiedDownloadTest, CancelEndsAStalledTransferWithinASecond)
{
    // These are atomic because the user thread reads received and returned while the download runs
    // on this thread. cancelledAt is written before cancel is set and read only after join.
    std::atomic<int> cancel{0};
    std::atomic<qint64> received{0};
    std::atomic<bool> returned{false};
    std::chrono::steady_clock::time_point cancelledAt;
    std::thread user([&] {
        // A download that ends before its first 64 KiB (a failure) must fail the test, not hang it.
        while (received < 65536 && !returned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (returned) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the transfer is stalled by now
        cancelledAt = std::chrono::steady_clock::now();
        cancel = 1;
    });
    const int result = DownloadVerified(Request(QStringLiteral("Kestrix.stall")), cancel,
                                        [&received](qint64 bytes) { received = bytes; });
    const auto ended = std::chrono::steady_clock::now();
    returned = true;
    user.join();
    EXPECT_EQ(result, kDownloadCancelled);
    // Measured from the moment cancel was set, not from the start of the download.
    EXPECT_LT(ended - cancelledAt, std::chrono::seconds(1));
    EXPECT_FALSE(QFileInfo::exists(m_local.filePath(QStringLiteral("Kestrix"))));
}

TEST(InstallFileCopy, ReplacesTheTargetWholeWithItsPermissionBits)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("neu"));
    const QString target = folder.filePath(QStringLiteral("Kestrix"));
    ASSERT_TRUE(WriteFile(source, "neuer Inhalt"));
    ASSERT_TRUE(WriteFile(target, "alter, längerer Inhalt"));
    ::chmod(target.toLocal8Bit().constData(), 0750);

    // The third argument is the expected digest; 0 means the copy was installed.
    EXPECT_EQ(InstallFileCopy(source, target, Sha256("neuer Inhalt")), 0);
    EXPECT_EQ(ReadFile(target), QByteArray("neuer Inhalt"));
    struct stat info
    {};
    ASSERT_EQ(::stat(target.toLocal8Bit().constData(), &info), 0);
    // The target keeps its own mode 0750 rather than taking the source's.
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    // Only source and target remain: no other file, hidden or not, is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(InstallFileCopy, LeavesTheTargetUntouchedWhenTheBytesOrTheFolderAreWrong)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("neu"));
    const QString targetFolder = folder.filePath(QStringLiteral("ziel"));
    const QString target = targetFolder + QStringLiteral("/Kestrix");
    ASSERT_TRUE(QDir().mkpath(targetFolder));
    ASSERT_TRUE(WriteFile(source, "geänderter Inhalt"));
    ASSERT_TRUE(WriteFile(target, "alt"));

    // The digest is that of other bytes, so the copy is refused and the old content stays.
    EXPECT_NE(InstallFileCopy(source, target, Sha256("signierter Inhalt")), 0);
    EXPECT_EQ(ReadFile(target), QByteArray("alt"));
    // Only the target is in "ziel"; the source lies in its parent folder.
    EXPECT_EQ(QDir(targetFolder).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // When the helper reports failure, the folder is restored before the rest of the test is
    // skipped.
    if (!MakeFolderUnwritable(targetFolder)) {
        RestoreFolder(targetFolder);
        GTEST_SKIP() << "no way to make a folder unwritable here";
    }
    // Called without a digest, it can fail only through the folder that cannot be written.
    EXPECT_NE(InstallFileCopy(source, target), 0);
    RestoreFolder(targetFolder);
    EXPECT_EQ(ReadFile(target), QByteArray("alt"));
}

} // namespace
