// SPDX-FileCopyrightText: 2026 The Kestrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/engine/run/OutputClaim.h"

#include "common/platform/FileOps.h"
#include "common/platform/StringTable.h"
#include "main/engine/run/OutputExists.h"
#include "main/engine/run/OutputSeriesNames.h"
#include "resources/MainStringIds.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPartMark = QStringLiteral(".kestrix-part");
// A temporary that keeps being replaced while it is looked at is being taken by someone else.
constexpr int kClaimAttempts = 8;
// How often a locked temporary is looked at again, and the pause between the looks.
constexpr int kBlockedLooks = 3;
constexpr useconds_t kBlockedPauseUs = 20000;

QString NameHash(const QString& fileName)
{
    return QString::fromLatin1(QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

bool FitsFileName(const QString& name)
{
    return QFile::encodeName(name).size() <= NAME_MAX;
}

// The folder part with its "/" (empty for a bare name) and the file name.
QString FolderPart(const QString& path)
{
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString FileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// ".clip.mp4.kestrix-part.mp4": hidden, recognisable, and with the output's extension, by which the converter
// chooses the container. A name too long for the file system gives way to a hash of it.
QString ClaimFileName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString extension = dot > 0 ? fileName.mid(dot) : QString();
    const QString name = u'.' + fileName + kPartMark + extension;
    return FitsFileName(name) ? name : u'.' + NameHash(fileName) + kPartMark + extension;
}

// A series' folder: without the "%" of the pattern, which the converter would take for a picture number in
// the folder's name too; the hash keeps two patterns apart that differ only there.
QString WorkFolderName(const QString& fileName)
{
    QString readable = fileName;
    readable.replace(u'%', u'#');
    const QString name = u'.' + readable + kPartMark + u'-' + NameHash(fileName).left(8);
    return FitsFileName(name) ? name : u'.' + NameHash(fileName) + kPartMark;
}

bool IsSeries(const QString& outputPath)
{
    return OutputSeriesNames(FileNamePart(outputPath)).has_value();
}

QString ClaimPathOf(const QString& outputPath)
{
    return FolderPart(outputPath) + ClaimFileName(FileNamePart(outputPath));
}

QString WorkFolderOf(const QString& outputPath)
{
    return IsSeries(outputPath) ? FolderPart(outputPath) + WorkFolderName(FileNamePart(outputPath)) : QString();
}

// The claims this process holds. A lock is the file system's, and on some network file systems a process
// does not conflict with its own locks: two batches of one program are kept apart here as well.
std::mutex g_registryMutex;
QSet<QString> g_registry;

bool Register(const QString& claimPath)
{
    const std::lock_guard<std::mutex> lock(g_registryMutex);
    if (g_registry.contains(claimPath)) {
        return false;
    }
    g_registry.insert(claimPath);
    return true;
}

void Unregister(const QString& claimPath)
{
    const std::lock_guard<std::mutex> lock(g_registryMutex);
    g_registry.remove(claimPath);
}

bool IsRegistered(const QString& claimPath)
{
    const std::lock_guard<std::mutex> lock(g_registryMutex);
    return g_registry.contains(claimPath);
}

// The open file is still the one the path names: nobody removed or replaced it between the opening and the
// lock.
bool StillNamed(int fd, const QByteArray& path)
{
    struct stat opened
    {};
    struct stat named
    {};
    return fstat(fd, &opened) == 0 && lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

bool IsRegularFile(int fd)
{
    struct stat status
    {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Opens an existing temporary without waiting (something other than a file there, a FIFO say, must not hold
// the batch) and without following a link someone put there.
int OpenExisting(const QByteArray& path)
{
    return open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

// The temporary at claimPath is locked by fd and still named by it: removes it and a series' folder with it.
void RemoveLocked(const QByteArray& claimPath, const QString& workFolder)
{
    // The folder first: a folder without its claim file would be nobody's to remove.
    if (!workFolder.isEmpty()) {
        QDir(workFolder).removeRecursively();
    }
    unlink(claimPath.constData());
}

QString SystemText(int error)
{
    return QString::fromLocal8Bit(strerror(error));
}

} // namespace

OutputClaim::OutputClaim(QString outputPath, bool overwrite)
    : m_csOutputPath(std::move(outputPath)), m_bOverwrite(overwrite), m_bSeries(IsSeries(m_csOutputPath)),
      m_csClaimPath(ClaimPathOf(m_csOutputPath)), m_csWorkFolder(WorkFolderOf(m_csOutputPath)),
      m_csTemporaryPath(m_bSeries ? m_csWorkFolder + u'/' + FileNamePart(m_csOutputPath) : m_csClaimPath)
{}

OutputClaim::~OutputClaim()
{
    Discard();
}

OutputClaim::Result OutputClaim::Refuse(Failure failure, int error)
{
    m_eFailure = failure;
    m_nError = error;
    if (m_bRegistered) {
        Unregister(m_csClaimPath);
        m_bRegistered = false;
    }
    return failure == Failure::HeldElsewhere ? Result::HeldElsewhere : Result::Failed;
}

OutputClaim::Result OutputClaim::Claim()
{
    if (m_eState != State::Idle) {
        return m_eState == State::Claimed ? Result::Claimed : Refuse(Failure::ClaimFailed, EINVAL);
    }
    if (!Register(m_csClaimPath)) {
        return Refuse(Failure::HeldElsewhere, 0);
    }
    m_bRegistered = true;
    const QByteArray path = QFile::encodeName(m_csClaimPath);
    int blocked = 0;
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        bool created = true;
        platform::Descriptor fd(open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (fd.Get() < 0 && errno == EEXIST) {
            created = false;
            fd = platform::Descriptor(OpenExisting(path));
            if (fd.Get() < 0 && errno == ENOENT) {
                continue; // removed meanwhile
            }
        }
        if (fd.Get() < 0) {
            return Refuse(Failure::ClaimFailed, errno);
        }
        if (flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error != EWOULDBLOCK) {
                return Refuse(Failure::ClaimFailed, error);
            }
            // A writer holds a lock for as long as it writes; one that only looks whether the file is a leftover
            // holds it for a moment.
            if (++blocked > kBlockedLooks) {
                return Refuse(Failure::HeldElsewhere, 0);
            }
            usleep(kBlockedPauseUs);
            continue;
        }
        // Whoever holds the lock on the file the path names owns the output; a file removed or replaced
        // before the lock was taken is nobody's.
        if (!StillNamed(fd.Get(), path)) {
            continue;
        }
        if (!created) {
            if (!IsRegularFile(fd.Get())) {
                return Refuse(Failure::ClaimFailed, EEXIST);
            }
            // Free: its writer ended without removing it. Made anew, so that a writer that still has the old
            // file open (a converter left running) writes into a file nobody will use.
            RemoveLocked(path, m_csWorkFolder);
            continue;
        }
        if (m_bSeries) {
            // Under the claim a folder of that name can only be a leftover.
            QDir(m_csWorkFolder).removeRecursively();
            if (mkdir(QFile::encodeName(m_csWorkFolder).constData(), 0777) != 0) {
                const int error = errno;
                unlink(path.constData());
                return Refuse(Failure::ClaimFailed, error);
            }
        }
        m_fd = std::move(fd);
        m_eState = State::Claimed;
        m_eFailure = Failure::None;
        m_nError = 0;
        // A name taken before the converter starts would refuse its output at the end: nothing to convert.
        if (!m_bOverwrite && OutputExists(m_csOutputPath)) {
            m_csConflict = m_csOutputPath;
            Discard();
            return Refuse(Failure::NameTaken, EEXIST);
        }
        return Result::Claimed;
    }
    // The file kept being replaced while it was looked at: another batch is taking it.
    return Refuse(Failure::HeldElsewhere, 0);
}

bool OutputClaim::HasOutput() const
{
    if (m_eState != State::Claimed) {
        return false;
    }
    if (m_bSeries) {
        return OutputExists(m_csTemporaryPath);
    }
    const QFileInfo written(m_csTemporaryPath);
    return written.isFile() && written.size() > 0;
}

bool OutputClaim::Place()
{
    if (m_eState != State::Claimed) {
        return m_eState == State::Placed;
    }
    const int error = m_bSeries ? PlaceSeries() : PlaceFile();
    if (error != 0) {
        m_eFailure = error == EEXIST ? Failure::NameTaken : Failure::PlaceFailed;
        m_nError = error;
        Discard();
        return false;
    }
    // The temporary's name is gone: letting the lock go now hands nothing to anyone.
    Release();
    m_eState = State::Placed;
    return true;
}

int OutputClaim::PlaceFile()
{
    m_csConflict = m_csOutputPath;
    if (m_bOverwrite) {
        return rename(QFile::encodeName(m_csTemporaryPath).constData(),
                      QFile::encodeName(m_csOutputPath).constData()) == 0
                   ? 0
                   : errno;
    }
    return platform::MoveFileNoReplace(m_csTemporaryPath, m_csOutputPath);
}

int OutputClaim::PlaceSeries()
{
    const std::optional<QRegularExpression> names = OutputSeriesNames(FileNamePart(m_csOutputPath));
    const QDir work(m_csWorkFolder);
    QStringList pictures;
    for (const QString& name : work.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (names && names->match(name).hasMatch()) {
            pictures.append(name);
        }
    }
    if (pictures.isEmpty()) {
        return ENOENT;
    }
    const QString folder = FolderPart(m_csOutputPath);
    QStringList moved;
    for (const QString& name : pictures) {
        const QString from = work.filePath(name);
        const QString to = folder + name;
        int error = 0;
        if (m_bOverwrite) {
            error = rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
        } else {
            error = platform::MoveFileNoReplace(from, to);
        }
        if (error != 0) {
            // The series goes whole or not at all: what was moved goes back, to be removed with the rest.
            for (const QString& back : moved) {
                platform::MoveFileNoReplace(folder + back, work.filePath(back));
            }
            m_csConflict = to;
            return error;
        }
        moved.append(name);
    }
    QDir(m_csWorkFolder).removeRecursively();
    unlink(QFile::encodeName(m_csClaimPath).constData());
    return 0;
}

void OutputClaim::Discard()
{
    if (m_eState != State::Claimed) {
        return;
    }
    const QByteArray path = QFile::encodeName(m_csClaimPath);
    if (StillNamed(m_fd.Get(), path)) {
        RemoveLocked(path, m_csWorkFolder);
    }
    Release();
    m_eState = State::Discarded;
}

void OutputClaim::Release()
{
    m_fd = platform::Descriptor();
    if (m_bRegistered) {
        Unregister(m_csClaimPath);
        m_bRegistered = false;
    }
}

QString OutputClaim::FailureText() const
{
    switch (m_eFailure) {
    case Failure::None:
        return QString();
    case Failure::HeldElsewhere:
        return platform::LoadString(IDS_OUTPUT_CLAIMED_ELSEWHERE).arg(m_csOutputPath);
    case Failure::ClaimFailed:
        return platform::LoadString(IDS_OUTPUT_CLAIM_FAILED).arg(m_csClaimPath, SystemText(m_nError));
    case Failure::NameTaken:
        return platform::LoadString(IDS_OUTPUT_NAME_TAKEN).arg(m_csConflict);
    case Failure::PlaceFailed:
        return platform::LoadString(IDS_OUTPUT_PLACE_FAILED).arg(m_csConflict, SystemText(m_nError));
    }
    return QString();
}

QString TemporaryOutputPath(const QString& outputPath)
{
    return IsSeries(outputPath) ? WorkFolderOf(outputPath) + u'/' + FileNamePart(outputPath) : ClaimPathOf(outputPath);
}

int RemoveLeftoverTemporaries(const QStringList& outputPaths)
{
    int removed = 0;
    QSet<QString> seen;
    for (const QString& output : outputPaths) {
        if (output.isEmpty()) {
            continue;
        }
        const QString claimPath = ClaimPathOf(output);
        // This program's own running batch: its lock may not keep others out of it here.
        if (seen.contains(claimPath) || IsRegistered(claimPath)) {
            continue;
        }
        seen.insert(claimPath);
        const QByteArray path = QFile::encodeName(claimPath);
        const platform::Descriptor fd(OpenExisting(path));
        if (fd.Get() < 0 || !IsRegularFile(fd.Get()) || flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 ||
            !StillNamed(fd.Get(), path)) {
            continue;
        }
        RemoveLocked(path, WorkFolderOf(output));
        ++removed;
    }
    return removed;
}
