// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/InstallSequence.h"
#include "tests/updater/UpdateTestSupport.h"
#include "updater/logic/UpdaterSettings.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

using namespace updatetest;
using Step = InstallProgress::Step;

// Records what the sequence reports, without a window.
class RecordingProgress : public InstallProgress
{
public:
    // Each handler keeps the last value reported, or counts the calls, so tests can check totals
    // after Run.
    void OnDownloadStarted(qint64 nTotal) override { total = nTotal; }
    void OnDownloadProgress(qint64 nReceived, double, int nPercent) override
    {
        received = nReceived;
        percent = nPercent;
    }
    void OnDownloadEnded() override { ++ended; }
    void OnStep(Step step) override { steps.append(step); }
    void OnIdle() override { ++idle; }

    qint64 total = 0;
    qint64 received = 0;
    int percent = 0;
    int ended = 0;
    int idle = 0;
    QList<Step> steps;
};

class InstallSequenceTest : public CertifiedServerTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s_certificate->IsValid() && m_server.IsRunning());
        ASSERT_TRUE(WriteFile(m_served.filePath(QStringLiteral("Kestrix")), m_program));
        // "alt" marks the old program, so a replaced target can be told apart from an untouched
        // one.
        ASSERT_TRUE(WriteFile(Target(), "alt"));
        // The download URL is only the server's base; szLoadModule names the file fetched, which
        // is why the failure cases switch it to "fehlt" or "anders".
        m_settings.downloadUrl = m_server.BaseUrl();
        m_settings.http.caFile = s_certificate->CertFile();
        m_channel.parameters.szCmdLine = QStringLiteral("\"%1\"").arg(Target());
        m_channel.parameters.szLoadModule = QStringLiteral("Kestrix");
        // The temporary path ends with '/'; the downloaded file is expected as Kestrix inside it
        // (see Downloaded).
        m_channel.parameters.szTempPath = m_temp.path() + u'/';
        m_channel.parameters.szZielPathFile = Target();
        m_update.size = m_program.size();
        m_update.sha256 = QCryptographicHash::hash(m_program, QCryptographicHash::Sha256);
    }

    QString Target() const { return m_install.filePath(QStringLiteral("Kestrix")); }
    QString Downloaded() const { return m_temp.filePath(QStringLiteral("Kestrix")); }

    QTemporaryDir m_served;
    QTemporaryDir m_install;
    QTemporaryDir m_temp;
    Server m_server{m_served.path(), s_certificate};
    QByteArray m_program = QByteArray(100000, 'n');
    SignedUpdate m_update;
    UpdaterSettings m_settings;
    RecordingChannel m_channel;
    RecordingProgress m_progress;
    // Passed to Run as the stop flag and never set in these tests.
    std::atomic<int> m_stop{0};
};

TEST_F(InstallSequenceTest, ReplacesTheProgramRestartsItAndCleansUp)
{
    InstallSequence sequence(m_channel, m_settings);
    ASSERT_TRUE(sequence.Prepare(m_channel.parameters, m_update));
    sequence.Run(m_progress, m_stop);
    EXPECT_EQ(m_progress.steps, (QList<Step>{Step::Downloaded, Step::Replaced}));
    EXPECT_EQ(m_progress.total, m_program.size());
    EXPECT_EQ(m_progress.received, m_program.size());
    EXPECT_EQ(m_progress.percent, 100);
    EXPECT_EQ(m_progress.ended, 1);
    // Idle is reported only when the updater stays open, as in the cases below.
    EXPECT_EQ(m_progress.idle, 0); // the updater ends
    EXPECT_EQ(ReadFile(Target()), m_program);
    EXPECT_FALSE(QFileInfo::exists(Downloaded()));
    EXPECT_EQ(m_channel.closeRequests, 1);
    // The restart uses exactly the quoted command line from the parameters.
    EXPECT_EQ(m_channel.Started(), QStringList{m_channel.parameters.szCmdLine});
    EXPECT_EQ(m_channel.deleteRequests, 1);
}

TEST_F(InstallSequenceTest, WithoutATargetTheDownloadStaysForTheUserToMove)
{
    // With no file to replace, the sequence stops after the download and waits, with no close
    // request.
    m_channel.parameters.szZielPathFile.clear();
    InstallSequence sequence(m_channel, m_settings);
    ASSERT_TRUE(sequence.Prepare(m_channel.parameters, m_update));
    sequence.Run(m_progress, m_stop);
    EXPECT_EQ(m_progress.steps, (QList<Step>{Step::Downloaded, Step::NoTarget}));
    EXPECT_EQ(m_progress.idle, 1);
    EXPECT_EQ(m_channel.closeRequests, 0);
    EXPECT_EQ(ReadFile(Downloaded()), m_program);

    const QString moved = m_install.filePath(QStringLiteral("verschoben"));
    // Moving the download removes it from the temporary path and leaves the target "alt".
    EXPECT_TRUE(sequence.MoveDownload(moved));
    EXPECT_EQ(ReadFile(moved), m_program);
    EXPECT_FALSE(QFileInfo::exists(Downloaded()));
    EXPECT_EQ(ReadFile(Target()), QByteArray("alt"));
}

TEST_F(InstallSequenceTest, EachFailureIsReportedAsWhatItIs)
{
    QByteArray other = m_program;
    other[10] = 'X';
    ASSERT_TRUE(WriteFile(m_served.filePath(QStringLiteral("anders")), other));
    // 16 KiB is smaller than the 100000-byte program, so writing it must fill the disk.
    SmallFileSystem disk(16 * 1024);
    struct Case
    {
        const char* what;
        const char* loadModule;
        QString tempPath;
        Step step;
    };
    const Case cases[] = {
        {"no connection", "fehlt", m_channel.parameters.szTempPath, Step::NoConnection},
        {"not the signed bytes", "anders", m_channel.parameters.szTempPath, Step::NotSigned},
        {"no folder to save in", "Kestrix", m_temp.filePath(QStringLiteral("fehlt/")), Step::SaveFailed},
        {"full disk", "Kestrix", disk.Path() + u'/', Step::DiskFull},
    };
    for (const Case& c : cases) {
        if (c.step == Step::DiskFull && !disk.IsMounted()) {
            continue; // no tmpfs can be mounted here
        }
        RecordingProgress progress;
        // Each case copies the parameters and changes only the file name and temporary path.
        // m_channel is shared across cases, so the close check after the loop covers all of them.
        UpdateParameters parameters = m_channel.parameters;
        parameters.szLoadModule = QString::fromLatin1(c.loadModule);
        parameters.szTempPath = c.tempPath;
        InstallSequence sequence(m_channel, m_settings);
        ASSERT_TRUE(sequence.Prepare(parameters, m_update));
        sequence.Run(progress, m_stop);
        EXPECT_EQ(progress.steps, QList<Step>{c.step}) << c.what;
        EXPECT_EQ(progress.idle, 1) << c.what;
        // After any failure the sequence's local file must not be left behind.
        EXPECT_FALSE(QFileInfo::exists(sequence.LocalFile())) << c.what;
    }
    EXPECT_EQ(m_channel.closeRequests, 0);
    EXPECT_EQ(ReadFile(Target()), QByteArray("alt"));
}

TEST_F(InstallSequenceTest, WithoutAFileNameThereIsNothingToDownload)
{
    m_channel.parameters.szLoadModule.clear();
    InstallSequence sequence(m_channel, m_settings);
    // With an empty file name, Prepare already refuses, so Run is never reached.
    EXPECT_FALSE(sequence.Prepare(m_channel.parameters, m_update));
}

} // namespace
