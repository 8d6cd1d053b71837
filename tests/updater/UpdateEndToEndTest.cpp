// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/platform/VersionRecord.h"
#include "tests/updater/UpdateTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <csignal>
#include <cstring>
#include <sys/stat.h>

namespace {

using namespace updatetest;

// Sets the four numbers of a program file's version record.
bool PatchVersionRecord(QByteArray& program, const quint32 (&version)[4])
{
    QByteArray header(12, '\0');
    const quint32 fields[3] = {8, 16, 1};
    std::memcpy(header.data(), fields, sizeof(fields));
    const QByteArray note = header + QByteArray("Kestrix\0", 8);
    const qsizetype at = program.indexOf(note);
    if (at < 0 || program.indexOf(note, at + 1) >= 0) {
        return false;
    }
    std::memcpy(program.data() + at + note.size(), version, sizeof(version));
    return true;
}

// Signs with the key whose public half the end-to-end updater was built with.
QByteArray SignedLineWithBuildKey(const QByteArray& version, const QByteArray& program)
{
    FILE* file = std::fopen(ZEPHYREL_E2E_SIGNING_KEY, "r");
    if (file == nullptr) {
        return QByteArray();
    }
    EVP_PKEY* key = PEM_read_PrivateKey(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    const QByteArray size = QByteArray::number(program.size());
    const QByteArray sha = Sha256Hex(program).toLatin1();
    const QByteArray text = "Kestrix-update-1\nKestrix|" + version + '|' + size + '|' + sha;
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok = key != nullptr && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, key) == 1 &&
                    EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &length,
                                   reinterpret_cast<const unsigned char*>(text.constData()), text.size()) == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    if (!ok) {
        return QByteArray();
    }
    return "Kestrix|" + version + '|' + size + '|' + sha + "|e2e|" + signature.toBase64() + '|';
}

// The process that owns a communication window of the given name, from the socket's file name.
pid_t OwnerOfWindow(const QString& commFolder, const QString& name)
{
    const QStringList sockets = QDir(commFolder).entryList({QStringLiteral("*.") + name}, QDir::System);
    return sockets.size() == 1 ? sockets[0].section(u'.', 0, 0).toInt() : 0;
}

QStringList CommandLineOf(pid_t pid)
{
    QStringList arguments;
    for (const QByteArray& part : ReadFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0')) {
        arguments.append(QString::fromLocal8Bit(part));
    }
    if (!arguments.isEmpty() && arguments.last().isEmpty()) {
        arguments.removeLast();
    }
    return arguments;
}

// Ended: no such process, or one that only waits to be reaped.
bool IsGone(pid_t pid)
{
    const QByteArray stat = ReadFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return stat.isEmpty() || (close > 0 && stat.mid(close + 2, 1) == "Z");
}

// A folder path of exactly length bytes below base: folders of 99 characters, the last one shorter.
QString NestedFolder(const QString& base, qsizetype length)
{
    const qsizetype below = length - base.size() - 1;
    QString path = base;
    for (qsizetype full = (below - 1) / 100; full > 0; --full) {
        path += u'/' + QString(99, u'n');
    }
    return path + u'/' + QString(length - path.size() - 1, u'n');
}

// The program where a user put it, with the whole update between the real programs: installed in "bin", and
// installed so deep that its file path is 1000 bytes long with a temporary folder nearly as long.
void UpdateItselfAndRemoveTheUpdater(bool bDeep)
{
    Certificate certificate;
    ASSERT_TRUE(certificate.IsValid());
    QTemporaryDir root;
    const QString install =
        bDeep ? NestedFolder(root.path(), 1000 - 8) : root.filePath(QStringLiteral("bin")); // 8: "/Kestrix"
    const QString temp = bDeep ? NestedFolder(root.path(), 970) : root.filePath(QStringLiteral("tmp"));
    const QString runtime = root.filePath(QStringLiteral("run"));
    const QString config = root.filePath(QStringLiteral("config"));
    const QString served = root.filePath(QStringLiteral("server"));
    for (const QString& folder : {install, temp, runtime, config + QStringLiteral("/Kestrix"), served}) {
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    ::chmod(runtime.toLocal8Bit().constData(), 0700);
    ASSERT_TRUE(WriteFile(config + QStringLiteral("/Kestrix/Kestrix.ini"), "[FFMPEG]\nPath=/bin/true\n"));

    // The installed program, and a newer build of it on the server.
    const QString target = install + QStringLiteral("/Kestrix");
    if (bDeep) {
        ASSERT_EQ(QFile::encodeName(target).size(), 1000);
    }
    const QByteArray installed = ReadFile(QStringLiteral(KESTRIX_E2E_DRIVER));
    ASSERT_FALSE(installed.isEmpty());
    ASSERT_TRUE(WriteFile(target, installed));
    ::chmod(target.toLocal8Bit().constData(), 0755);
    const QString oldVersion = platform::ReadVersionRecord(target);
    ASSERT_FALSE(oldVersion.isEmpty());
    QByteArray newer = ReadFile(QStringLiteral(KESTRIX_PROGRAM));
    ASSERT_TRUE(PatchVersionRecord(newer, {9, 0, 1, 0}));
    ASSERT_TRUE(WriteFile(served + QStringLiteral("/Kestrix"), newer));
    const QByteArray line = SignedLineWithBuildKey("9,0,1,0", newer);
    ASSERT_FALSE(line.isEmpty());
    ASSERT_TRUE(WriteFile(served + QStringLiteral("/inhalt.txt"), ListFile({line})));
    Server server(served, &certificate);
    ASSERT_TRUE(server.IsRunning());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("APPDATA"), config);
    environment.remove(QStringLiteral("U3_APP_DATA_PATH"));
    environment.insert(QStringLiteral("ZEPHYREL_DOWNLOAD_URL"), server.BaseUrl());
    environment.insert(QStringLiteral("ZEPHYREL_CA_FILE"), certificate.CertFile());
    QProcess kestrix;
    kestrix.setProcessEnvironment(environment);
    kestrix.setProcessChannelMode(QProcess::ForwardedChannels);
    // After "--" even an option's look-alike is a file name; the new program gets the same words.
    const QStringList arguments{QStringLiteral("--"), QStringLiteral("--eins"), QStringLiteral("zwei drei")};
    kestrix.start(target, arguments);
    ASSERT_TRUE(kestrix.waitForStarted(10000));

    // The old program closes on the updater's request; the updater replaces the file, starts the new
    // program, and the new program deletes the updater and its folder.
    EXPECT_TRUE(kestrix.waitForFinished(60000));
    const QString commFolder = runtime + QStringLiteral("/kestrix");
    pid_t restarted = 0;
    const bool done = QTest::qWaitFor(
        [&] {
            restarted = OwnerOfWindow(commFolder, QStringLiteral("KOMMUNIKATIONSFENSTER_PARENT"));
            return restarted > 0 && QDir(temp).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        },
        60000);
    EXPECT_TRUE(done) << QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
    EXPECT_TRUE(ReadFile(target) == newer);
    EXPECT_EQ(platform::ReadVersionRecord(target), QStringLiteral("9,0,1,0"));
    ASSERT_GT(restarted, 0);
    EXPECT_EQ(CommandLineOf(restarted), QStringList({target}) + arguments);
    EXPECT_TRUE(QDir(install).entryList(QDir::Files | QDir::Hidden) == QStringList{QStringLiteral("Kestrix")});

    // The new program is ours to end.
    ::kill(restarted, SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return IsGone(restarted); }, 10000));
}

TEST(UpdateEndToEnd, KestrixUpdatesItselfFromASignedListAndTheNewProgramRemovesTheUpdater)
{
    for (const bool deep : {false, true}) {
        SCOPED_TRACE(deep ? "a program path of 1000 bytes" : "installed in bin");
        UpdateItselfAndRemoveTheUpdater(deep);
        if (HasFatalFailure()) {
            return;
        }
    }
}

} // namespace
