// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One writer per output and no half-written file under an output's name: the claim on its own, then batches of
// the real converter around it.
#include "main/engine/run/OutputClaim.h"

#include "tests/engine/run/EngineTestSupport.h"
#include "tests/support/LockHolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

using namespace enginetest;

namespace {

// Every entry of a folder, hidden ones included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(OutputClaimNames, TheTemporaryIsHiddenBesideTheOutputWithItsExtension)
{
    // The temporary is the output's file name with a leading dot and ".kestrix-part" appended,
    // followed by the output's extension again, so "/d/clip.mp4" becomes
    // "/d/.clip.mp4.kestrix-part.mp4"; a name without an extension gets nothing after
    // ".kestrix-part", and a bare name stays without a folder.
    EXPECT_EQ(TemporaryOutputPath(QStringLiteral("/d/clip.mp4")), QStringLiteral("/d/.clip.mp4.kestrix-part.mp4"));
    EXPECT_EQ(TemporaryOutputPath(QStringLiteral("/d/Ton")), QStringLiteral("/d/.Ton.kestrix-part"));
    EXPECT_EQ(TemporaryOutputPath(QStringLiteral("clip.mkv")), QStringLiteral(".clip.mkv.kestrix-part.mkv"));

    // A name at the file system's limit still gets a temporary that fits, with the extension kept.
    // 125 two-byte letters and the extension: 254 bytes.
    const QString longName = QString(125, u'ä') + QStringLiteral(".mp4");
    // Only the file name is measured, because NAME_MAX limits a single path component, not the
    // whole path.
    const QString longTemporary = QFileInfo(TemporaryOutputPath(QStringLiteral("/d/") + longName)).fileName();
    // encodeName yields the bytes the file system stores, where each 'ä' takes two, so the limit
    // is checked in bytes rather than in characters.
    EXPECT_LE(QFile::encodeName(longTemporary).size(), NAME_MAX);
    EXPECT_TRUE(longTemporary.startsWith(u'.'));
    EXPECT_TRUE(longTemporary.endsWith(QStringLiteral(".kestrix-part.mp4")));
    // Two long names that differ only by a leading "x" must still get different temporaries, so
    // shortening a name must not let distinct outputs share one temporary.
    EXPECT_NE(longTemporary, QFileInfo(TemporaryOutputPath(QStringLiteral("/d/x") + longName)).fileName());

    // A series goes into a hidden folder whose name holds no picture number pattern.
    const QString series = TemporaryOutputPath(QStringLiteral("/d/bild_%04d.png"));
    // In the folder's name the "%" of the pattern appears as "#" and a suffix follows
    // "kestrix-part-", while the pictures inside the folder keep the pattern as their own name.
    EXPECT_TRUE(series.startsWith(QStringLiteral("/d/.bild_#04d.png.kestrix-part-"))) << series.toStdString();
    EXPECT_TRUE(series.endsWith(QStringLiteral("/bild_%04d.png"))) << series.toStdString();
    // These two patterns would give the same folder name if "%" were only swapped for "#", so the
    // suffix must tell them apart.
    EXPECT_NE(TemporaryOutputPath(QStringLiteral("/d/bild_#04d_%d.png")),
              TemporaryOutputPath(QStringLiteral("/d/bild_%04d_#d.png")));
}

class OutputClaimTest : public ::testing::Test
{
protected:
    // Installing the main strings lets failure texts be compared with the German texts; an invalid
    // temporary folder stops the test before any path inside it is used.
    void SetUp() override
    {
        InstallMainStrings();
        ASSERT_TRUE(m_dir.isValid());
    }

    // Every path lies in the per-test temporary folder, which QTemporaryDir deletes with all its
    // contents when the fixture is destroyed.
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// Who holds the temporary of an output when a batch wants to claim it.
struct Holder
{
    // Used as the test parameter's name, both in the generated test names and in PrintTo.
    const char* name;
    // Takes the temporary; what it returns keeps it until it is destroyed.
    std::function<std::shared_ptr<void>(const QString& temporary, const QString& output)> hold;
    bool held; // false: the temporary is a leftover, taken over
};

// Lets gtest print a Holder by its name instead of dumping its bytes when a case fails.
void PrintTo(const Holder& c, std::ostream* out)
{
    *out << c.name;
}

// Opens the temporary on a second descriptor of this process and takes a non-blocking exclusive
// flock on it; the returned pointer owns no object, and its deleter closes the descriptor, which
// releases the lock. A failed open or lock is recorded with ADD_FAILURE rather than ending the
// test.
std::shared_ptr<void> HoldByDescriptor(const QString& temporary)
{
    const int fd = open(QFile::encodeName(temporary).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ADD_FAILURE() << "no lock";
    }
    return std::shared_ptr<void>(nullptr, [fd](void*) { close(fd); });
}

// Only "Nobody" leaves the temporary unheld; each of the other three holds it through a different
// route: a second descriptor, another process, or another OutputClaim of this program.
const Holder kHolders[] = {
    {"Nobody", [](const QString&, const QString&) { return std::shared_ptr<void>(); }, false},
    {"AnotherDescriptor", [](const QString& temporary, const QString&) { return HoldByDescriptor(temporary); }, true},
    {"AnotherProcess",
     [](const QString& temporary, const QString&) {
         // The other process's lock must already be in place when the holder returns; otherwise
         // the later claim would be testing a leftover instead of a held temporary.
         auto holder = std::make_shared<LockHolder>(temporary);
         EXPECT_TRUE(holder->IsHolding());
         return std::static_pointer_cast<void>(holder);
     },
     true},
    // A second batch of this very program: the lock alone may not tell them apart on a network file system.
    {"AnotherClaimOfThisProgram",
     [](const QString& temporary, const QString& output) {
         // The leftover must go first so that this claim is a live one.
         QFile::remove(temporary);
         // The inner claim's own Claim starts the temporary over as an empty file, so the text is
         // written again afterwards, giving the content that the test expects to find unchanged.
         auto claim = std::make_shared<OutputClaim>(output, false);
         EXPECT_EQ(claim->Claim(), OutputClaim::Result::Claimed);
         EXPECT_TRUE(WriteTextFile(temporary, QStringLiteral("anderer Schreiber")));
         return std::static_pointer_cast<void>(claim);
     },
     true},
};

class OutputClaimHolders : public OutputClaimTest, public ::testing::WithParamInterface<Holder>
{};

TEST_P(OutputClaimHolders, AHeldTemporaryIsLeftAloneAndALeftoverIsTakenOver)
{
    const Holder& c = GetParam();
    const QString output = Path(QStringLiteral("clip.mp4"));
    const QString temporary = TemporaryOutputPath(output);
    // The temporary gets known content before the holder takes it, so any claim that removed or
    // truncated it would show in what is read back.
    ASSERT_TRUE(WriteTextFile(temporary, QStringLiteral("anderer Schreiber")));
    // The holder lives until the end of the test, so the lock stays held through Claim,
    // FailureText and Discard.
    const std::shared_ptr<void> holder = c.hold(temporary, output);

    OutputClaim claim(output, false);
    // The expected result follows from Holder::held: a held temporary gives HeldElsewhere, and a
    // leftover gives Claimed.
    EXPECT_EQ(claim.Claim(), c.held ? OutputClaim::Result::HeldElsewhere : OutputClaim::Result::Claimed);
    if (c.held) {
        EXPECT_EQ(ReadTextFile(temporary), QStringLiteral("anderer Schreiber"));
        EXPECT_EQ(claim.FailureText(),
                  QStringLiteral("Die Ausgabedatei \"%1\" wird gerade von einer anderen Konvertierung geschrieben "
                                 "(von einem anderen Kestrix, einem anderen Benutzer oder auf einem anderen Rechner). "
                                 "Diese Datei wird hier nicht konvertiert.")
                      .arg(output));
        // Discarding a claim that got HeldElsewhere must not touch the other writer's temporary;
        // the read that follows checks exactly that.
        claim.Discard();
        EXPECT_EQ(ReadTextFile(temporary), QStringLiteral("anderer Schreiber")) << "not this claim's to remove";
    } else {
        // A leftover is not reused: the claim makes a fresh, empty temporary and reports no output
        // yet.
        EXPECT_EQ(QFileInfo(temporary).size(), 0) << "made anew";
        EXPECT_FALSE(claim.HasOutput());
        claim.Discard();
        // After Discard of a claim that never wrote anything, the folder is empty, so neither the
        // temporary nor any other file of the claim stays behind.
        EXPECT_EQ(Entries(m_dir.path()), QStringList());
    }
}

// Each instance is named after Holder::name, so a failure names the holder case that caused it.
INSTANTIATE_TEST_SUITE_P(Claims, OutputClaimHolders, ::testing::ValuesIn(kHolders),
                         [](const ::testing::TestParamInfo<Holder>& info) { return std::string(info.param.name); });

TEST_F(OutputClaimTest, LeftoverTemporariesAreRemovedOnlyWhenNobodyHoldsThem)
{
    const QString stale = Path(QStringLiteral("alt.mp4"));
    // A plain leftover that nobody holds; the sweep must remove it.
    ASSERT_TRUE(WriteTextFile(TemporaryOutputPath(stale), QStringLiteral("halb")));
    // A series' leftover, as a killed batch leaves it: its claim file and its folder with a picture.
    const QString series = Path(QStringLiteral("bild_%03d.png"));
    // The series' temporary is a file inside a hidden folder, so path() of it gives that folder.
    const QString seriesFolder = QFileInfo(TemporaryOutputPath(series)).path();
    // Unlike the folder's name, the claim file's name keeps the "%" of the pattern.
    ASSERT_TRUE(WriteTextFile(Path(QStringLiteral(".bild_%03d.png.kestrix-part.png")), QString()));
    ASSERT_TRUE(QDir().mkdir(seriesFolder));
    ASSERT_TRUE(WriteTextFile(seriesFolder + QStringLiteral("/bild_001.png"), QStringLiteral("x")));
    const QString byProcess = Path(QStringLiteral("anderer.mp4"));
    ASSERT_TRUE(WriteTextFile(TemporaryOutputPath(byProcess), QStringLiteral("schreibt")));
    // A live lock from another process, held until the end of the test; the sweep must leave this
    // temporary alone.
    const LockHolder holder(TemporaryOutputPath(byProcess));
    ASSERT_TRUE(holder.IsHolding());
    const QString running = Path(QStringLiteral("läuft.mp4"));
    // A claim of this program itself, still running; the sweep must keep its temporary as well.
    OutputClaim own(running, false);
    ASSERT_EQ(own.Claim(), OutputClaim::Result::Claimed);

    // Of the six paths, stale and the series are removed; byProcess and running are held;
    // "ohne.mp4" has no temporary; and stale comes again after it is already gone. The result of 2
    // shows that repeats and missing temporaries add nothing, and that the series counts once even
    // though it had both a claim file and a folder.
    EXPECT_EQ(RemoveLeftoverTemporaries({stale, series, byProcess, running, Path(QStringLiteral("ohne.mp4")), stale}),
              2);
    // Only the two held temporaries are left; the series' folder with its picture and its claim
    // file are gone.
    EXPECT_EQ(Entries(m_dir.path()), (QStringList{QFileInfo(TemporaryOutputPath(byProcess)).fileName(),
                                                  QFileInfo(TemporaryOutputPath(running)).fileName()}));
    EXPECT_EQ(ReadTextFile(TemporaryOutputPath(byProcess)), QStringLiteral("schreibt"));
}

TEST_F(OutputClaimTest, ASeriesTakesItsNamesWholeOrNotAtAll)
{
    const QString series = Path(QStringLiteral("bild_%03d.png"));
    // Writes three pictures into the folder that holds the claim's temporary, named the way the
    // pattern expands: arg(k, 3, 10, '0') turns k = 1 into "bild_001.png".
    const auto writePictures = [](const OutputClaim& claim) {
        const QDir work = QFileInfo(claim.TemporaryPath()).dir();
        for (int k = 1; k <= 3; ++k) {
            ASSERT_TRUE(WriteTextFile(work.filePath(QStringLiteral("bild_%1.png").arg(k, 3, 10, QChar(u'0'))),
                                      QStringLiteral("neu %1").arg(k)));
        }
    };
    {
        // Without overwriting, a name taken by someone else must make Place refuse the whole
        // series.
        OutputClaim claim(series, false);
        ASSERT_EQ(claim.Claim(), OutputClaim::Result::Claimed);
        writePictures(claim);
        // One of its names appears while the series is written.
        ASSERT_TRUE(WriteTextFile(Path(QStringLiteral("bild_002.png")), QStringLiteral("fremd")));
        // Pictures now exist in the work folder, so HasOutput is true and Place is really
        // attempted.
        ASSERT_TRUE(claim.HasOutput());
        EXPECT_FALSE(claim.Place());
        EXPECT_EQ(claim.FailureText(),
                  QStringLiteral("Die Ausgabedatei \"%1\" ist inzwischen von anderer Seite angelegt worden und wird "
                                 "nicht überschrieben. Das Ergebnis dieser Konvertierung wurde "
                                 "verworfen.")
                      .arg(Path(QStringLiteral("bild_002.png"))));
        // After the refused Place, the claim's pictures, its folder and its claim file are all
        // gone; only the foreign picture remains.
        EXPECT_EQ(Entries(m_dir.path()), QStringList{QStringLiteral("bild_002.png")});
        EXPECT_EQ(ReadTextFile(Path(QStringLiteral("bild_002.png"))), QStringLiteral("fremd"));
    }
    OutputClaim refused(series, false);
    // Claim already checks the series' names before any writing and, without overwriting, answers
    // Failed rather than HeldElsewhere, leaving nothing behind.
    EXPECT_EQ(refused.Claim(), OutputClaim::Result::Failed) << "a name of the series is taken before it starts";
    EXPECT_EQ(Entries(m_dir.path()), QStringList{QStringLiteral("bild_002.png")});

    OutputClaim overwriting(series, true);
    ASSERT_EQ(overwriting.Claim(), OutputClaim::Result::Claimed);
    writePictures(overwriting);
    // With overwriting, Place moves all three pictures into place and replaces the foreign
    // bild_002.png.
    EXPECT_TRUE(overwriting.Place());
    EXPECT_EQ(Entries(m_dir.path()), (QStringList{QStringLiteral("bild_001.png"), QStringLiteral("bild_002.png"),
                                                  QStringLiteral("bild_003.png")}));
    EXPECT_EQ(ReadTextFile(Path(QStringLiteral("bild_002.png"))), QStringLiteral("neu 2"));
}

} // namespace
