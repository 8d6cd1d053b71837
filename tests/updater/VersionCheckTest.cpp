// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/logic/VersionCheck.h"
#include "tests/updater/UpdateTestSupport.h"
#include "updater/logic/ParseVersion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace updatetest;

// Each case gives a text, whether ParseVersion must accept it and the four numbers it must write.
// The expected numbers follow the C library's reading of unsigned longs: leading blanks and a plus
// sign are skipped, and reading stops at the first non-digit. A field with no digits counts as 0,
// and the value is cut to 32 bits, so -1 becomes 4294967295 and 4294967296 becomes 0.
TEST(ParseVersion, ReadsFourNumbersAsTheLibraryReadsLongs)
{
    struct Case
    {
        const char* text;
        bool ok;
        VersionNumbers numbers;
    };
    // Commas and dots both separate fields and a fifth field is ignored. Fewer than four fields
    // make the text unreadable, as for the empty string and a single number.
    const Case cases[] = {
        {"7,0,2,0", true, {7, 0, 2, 0}},
        {"7.0.2.0", true, {7, 0, 2, 0}},
        {"7.0,2,0", true, {7, 0, 2, 0}},
        {"7,0,2,0,9", true, {7, 0, 2, 0}},
        {" 7, +1,x,3abc", true, {7, 1, 0, 3}},
        {"-1,0,0,0", true, {4294967295u, 0, 0, 0}},
        {"4294967296,0,0,1", true, {0, 0, 0, 1}},
        {"7,0,2", false, {}},
        {"", false, {}},
        {"7", false, {}},
    };
    for (const Case& c : cases) {
        VersionNumbers numbers{};
        EXPECT_EQ(ParseVersion(QString::fromLatin1(c.text), numbers), c.ok) << c.text;
        // The numbers are only compared for accepted texts, since a rejected text has no numbers
        // to check.
        if (c.ok) {
            EXPECT_EQ(numbers, c.numbers) << c.text;
        }
    }
}

// Fixture that builds list entries signed with one fresh key under the id k1, and the trust
// setting that accepts exactly that key, so each case differs only in what it changes.
class CheckVersionList : public ::testing::Test
{
protected:
    QByteArray Line(const QString& name, const QString& version) const
    {
        return SignedLine(name, version, m_program, m_key, QStringLiteral("k1"));
    }
    TrustedKeys Keys() const { return ParseTrustedKeys(QStringLiteral("k1=") + m_key.PublicKeyBase64()); }

    SigningKey m_key;
    // Fourteen bytes; the size and SHA-256 reported for a newer version are checked against this
    // content.
    QByteArray m_program = QByteArray("neues Programm", 14);
};

// Each case feeds a whole list to CheckVersionInList for the name Kestrix and a local version. The
// cases show that versions compare as four unsigned numbers and that names match regardless of
// case. They also show that the first line of a list is never read as an entry, that a lone CR or
// LF also ends a line, and that only the first entry for the name counts.
TEST_F(CheckVersionList, EdgeCasesOfTheLookupAndTheComparison)
{
    struct Case
    {
        const char* what;
        QByteArray list;
        const char* local;
        int outcome;
    };
    // In "numbers, not text", 10 is above 9 although "10" sorts before "9" as text. In "unsigned
    // compare", -1 reads as 4294967295, which is above 4294967294, so the remaining numbers do not
    // matter.
    const Case cases[] = {
        {"numbers, not text", ListFile({Line("Kestrix", "7,0,10,0")}), "7,0,9,0", kNewerVersion},
        {"equal", ListFile({Line("Kestrix", "7,0,2,0")}), "7,0,2,0", kNoNewerVersion},
        {"older", ListFile({Line("Kestrix", "7,0,1,0")}), "7,0,2,0", kNoNewerVersion},
        {"unsigned compare", ListFile({Line("Kestrix", "-1,0,0,0")}), "4294967294,9,9,9", kNewerVersion},
        {"upper-case name", ListFile({Line("KESTRIX", "7,0,3,0")}), "7,0,2,0", kNewerVersion},
        {"first line", Line("Kestrix", "7,0,3,0") + "\r\n", "7,0,2,0", kNoNewerVersion},
        {"list starts with CR", "\r" + Line("Kestrix", "7,0,3,0"), "7,0,2,0", kNewerVersion},
        {"line feeds only", QByteArray("Kopf\n") + Line("Kestrix", "7,0,3,0") + "\n", "7,0,2,0", kNewerVersion},
        {"first line, line feeds only", Line("Kestrix", "7,0,3,0") + "\n", "7,0,2,0", kNoNewerVersion},
        {"no second bar", "Kopf\r\nKestrix|7,0,3,0\r\n", "7,0,2,0", kNoNewerVersion},
        {"first matching line wins", ListFile({Line("Kestrix", "7,0,1,0"), Line("Kestrix", "7,0,9,0")}), "7,0,2,0",
         kNoNewerVersion},
        {"empty local version", ListFile({Line("Kestrix", "7,0,3,0")}), "", kNoNewerVersion},
        {"unreadable server version", ListFile({Line("Kestrix", "7,0")}), "7,0,2,0", kNoNewerVersion},
        {"other entries before", ListFile({Line("Anderes", "9,0,0,0"), Line("Kestrix", "7,0,3,0")}), "7,0,2,0",
         kNewerVersion},
    };
    // "list starts with CR" succeeds because the lone CR closes an empty first line, whereas the
    // same entry as the very first line in "first line" is skipped.
    for (const Case& c : cases) {
        const VersionCheckResult result =
            CheckVersionInList(c.list, QStringLiteral("Kestrix"), QString::fromLatin1(c.local), Keys());
        EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.reason.toStdString();
        // A newer version carries the size and the SHA-256 of the signed program, which the
        // download later checks against.
        if (result.outcome == kNewerVersion) {
            EXPECT_EQ(result.update.size, m_program.size()) << c.what;
            EXPECT_EQ(result.update.sha256.toHex(), Sha256Hex(m_program).toLatin1()) << c.what;
        }
    }
}

// Every broken entry must give kNoNewerVersion, and the reason must contain the given part, so the
// reason tells which check refused the entry.
TEST_F(CheckVersionList, AnEntryWithoutAValidTrustedSignatureIsNoNewerVersionAndSaysWhy)
{
    SigningKey stranger;
    const QByteArray good = Line("Kestrix", "7,0,3,0");
    // Changing the version after signing leaves the signature as it was, so the signed text no
    // longer matches it.
    QByteArray tampered = good;
    tampered.replace("7,0,3,0", "7,0,4,0");
    QByteArray badSignature = good;
    // Replaces one character near the end of the line by A, or by B when it already is A, so the
    // line is certain to differ from the signed one.
    badSignature[badSignature.size() - 5] = badSignature[badSignature.size() - 5] == 'A' ? 'B' : 'A';
    struct Case
    {
        const char* what;
        QByteArray line;
        const char* reasonPart;
    };
    // The unknown-key case uses an id that no trust entry has. The next case reuses the trusted id
    // k1 with another key, which must fail the signature check instead of passing by its id.
    const Case cases[] = {
        {"unsigned", "Kestrix|7,0,3,0|", "nicht signiert"},
        {"version changed after signing", tampered, "Signatur des Eintrags ist ungültig"},
        {"signature bytes changed", badSignature, "ungültig"},
        {"unknown key", SignedLine("Kestrix", "7,0,3,0", m_program, stranger, "k2"),
         "unbekannten Schlüssel signiert: 'k2'"},
        {"trusted id, other key", SignedLine("Kestrix", "7,0,3,0", m_program, stranger, "k1"), "ungültig"},
        {"size not a number", "Kestrix|7,0,3,0|zehn|" + Sha256Hex(m_program).toLatin1() + "|k1|AAAA|", "unlesbar"},
        {"longer name", Line("Kestrix.alt", "7,0,3,0"), "anderen Programm"},
    };
    // "longer name" shows that a name merely starting with the searched one counts as another
    // program, not as a match.
    for (const Case& c : cases) {
        const VersionCheckResult result =
            CheckVersionInList(ListFile({c.line}), QStringLiteral("Kestrix"), QStringLiteral("7,0,2,0"), Keys());
        EXPECT_EQ(result.outcome, kNoNewerVersion) << c.what;
        EXPECT_TRUE(result.reason.contains(QString::fromUtf8(c.reasonPart)))
            << c.what << ": " << result.reason.toStdString();
    }
}

// The setting is a semicolon-separated list of id=key pairs, and only a and d survive. Blanks
// around id and key are trimmed, and entries whose key is not base64 or not a usable public key
// are dropped. An entry without an id is also dropped, and the kept entries stay in their order.
TEST(TrustedKeySetting, KeepsOnlyEd25519PublicKeys)
{
    SigningKey key;
    const TrustedKeys keys = ParseTrustedKeys(
        QStringLiteral(" a = %1 ;b=notbase64!;c=QUJD;=%1;d=%1").arg(QString::fromLatin1(key.PublicKeyBase64())));
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys[0].id, QStringLiteral("a"));
    EXPECT_EQ(keys[1].id, QStringLiteral("d"));
}

TEST(UpdateAddress, HttpsEverywhereAndPlainHttpOnlyToLoopback)
{
    struct Case
    {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://kestrix.example/update/inhalt.txt", true},
        {"http://127.0.0.1:8080/inhalt.txt", true},
        {"http://127.8.9.10/inhalt.txt", true},
        {"http://[::1]:80/inhalt.txt", true},
        {"http://kestrix.example/inhalt.txt", false},
        {"http://localhost/inhalt.txt", false},
        {"http://10.0.0.1/inhalt.txt", false},
        {"ftp://127.0.0.1/inhalt.txt", false},
        {"file:///etc/passwd", false},
        {"kein Link", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAllowedUpdateAddress(QString::fromLatin1(c.url)), c.allowed) << c.url;
    }
}

// Fixture with a folder served by the test server and a signing key; s_certificate comes from
// CertifiedServerTest.
class CheckVersionOnServer : public CertifiedServerTest
{
protected:
    QTemporaryDir m_folder;
    SigningKey m_key;
};

// All four cases read from the same running server. A missing file, a certificate the client is
// not told to trust and plain http against the TLS port all end as kNoConnection, not as no newer
// version.
TEST_F(CheckVersionOnServer, FetchesTheListOverHttpsWithTheTrustedCertificate)
{
    ASSERT_TRUE(s_certificate->IsValid());
    const QByteArray program("Programm");
    ASSERT_TRUE(WriteFile(m_folder.filePath(QStringLiteral("inhalt.txt")),
                          ListFile({SignedLine("Kestrix", "7,0,3,0", program, m_key, "k1")})));
    Server server(m_folder.path(), s_certificate);
    ASSERT_TRUE(server.IsRunning());
    const TrustedKeys keys = ParseTrustedKeys(QStringLiteral("k1=") + m_key.PublicKeyBase64());
    // Trusting the server's own certificate file is what lets the https request succeed;
    // HttpSettings{} in the third case has no such file.
    const HttpSettings trusted{s_certificate->CertFile()};

    struct Case
    {
        const char* what;
        QString url;
        HttpSettings http;
        int outcome;
    };
    const Case cases[] = {
        {"trusted", server.BaseUrl() + "inhalt.txt", trusted, kNewerVersion},
        {"missing file (404)", server.BaseUrl() + "fehlt.txt", trusted, kNoConnection},
        {"certificate not trusted", server.BaseUrl() + "inhalt.txt", HttpSettings{}, kNoConnection},
        {"plain http to a TLS port", QString(server.BaseUrl()).replace("https", "http") + "inhalt.txt", trusted,
         kNoConnection},
    };
    for (const Case& c : cases) {
        const VersionCheckResult result =
            CheckVersion(c.url, c.http, QStringLiteral("Kestrix"), QStringLiteral("7,0,2,0"), keys);
        EXPECT_EQ(result.outcome, c.outcome) << c.what << ": " << result.reason.toStdString();
    }
}

} // namespace

namespace {

// Runs a command and returns its standard output. The result is an empty array when the command
// does not finish within 30 seconds or exits with a non-zero code, so callers detect failure by
// the empty result.
QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// The release tool's line is what the updater accepts, with the public key in the setting's form.
TEST(SignUpdateScript, WritesALineThatTheUpdaterTrusts)
{
    QTemporaryDir folder;
    const QString key = folder.filePath(QStringLiteral("release.pem"));
    const QString program = folder.filePath(QStringLiteral("Kestrix"));
    ASSERT_TRUE(WriteFile(program, "neues Programm"));
    // A fresh Ed25519 private key in PEM form; the following check on the file shows that openssl
    // ran, since this call's output is not used.
    RunTool(QStringLiteral("openssl"), {"genpkey", "-algorithm", "ed25519", "-out", key});
    ASSERT_TRUE(QFile::exists(key));
    QByteArray pem = RunTool(QStringLiteral("openssl"), {"pkey", "-in", key, "-pubout"});
    // Removing the PEM armour and line breaks leaves the bare base64 public key, the form
    // ParseTrustedKeys expects after id=.
    pem.replace("-----BEGIN PUBLIC KEY-----", "").replace("-----END PUBLIC KEY-----", "").replace("\n", "");
    // The script gets the program file, the version, the private key and the key id, and writes
    // the signed entry to standard output. release-1 must match the id in the trust setting below.
    const QByteArray output =
        RunTool(QStringLiteral(KESTRIX_SCRIPTS_DIR "/sign-update.sh"), {program, "7,0,3,0", key, "release-1"});
    const QByteArray line = output.trimmed();
    ASSERT_FALSE(line.isEmpty());

    // With CR LF line ends, and as the README makes it: { echo 'Kestrix Updateliste'; sign-update.sh ...; }
    for (const QByteArray& list : {ListFile({line}), QByteArray("Kestrix Updateliste\n") + output}) {
        const VersionCheckResult result =
            CheckVersionInList(list, QStringLiteral("Kestrix"), QStringLiteral("7,0,2,0"),
                               ParseTrustedKeys(QStringLiteral("release-1=") + QString::fromLatin1(pem)));
        EXPECT_EQ(result.outcome, kNewerVersion) << result.reason.toStdString();
        // 14 is the byte length of "neues Programm", the file that was signed.
        EXPECT_EQ(result.update.size, 14);
    }
}

} // namespace
