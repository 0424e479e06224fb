/*
 * Writes a file through a temporary sibling made by mkostemp, which Commit renames over the
 * target. The constructor creates the temporary with the permissions of the file it replaces.
 * Write loops on write(2) until every byte is out, and Commit syncs, closes and renames. Fail
 * keeps the first errno-based message and calls Discard, which closes and removes the temporary;
 * the destructor calls Discard too.
 */
#include "atomicfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions a new file gets: those of the file it replaces, or the usual ones.
mode_t ModeFor(const QByteArray &Target) {
    struct stat Old {};
    if (::stat(Target.constData(), &Old) == 0)
        return Old.st_mode & 07777;
    // The umask can only be read by setting it, so it is set and restored at once. With a mask of
    // 022, a new file gets 0644.
    const mode_t Mask = ::umask(022);
    ::umask(Mask);
    return 0666 & ~Mask;
}

} // namespace

TAtomicFile::TAtomicFile(const QString &Path)
    : FPath(Path), FTarget(QFile::encodeName(Path)), FTemporary(FTarget + ".XXXXXX") {
    FHandle = ::mkostemp(FTemporary.data(), O_CLOEXEC);
    if (FHandle < 0) {
        const int Error = errno;
        FTemporary.clear(); // nothing was created
        // errno is put back before Fail, which reads it for the message.
        errno = Error;
        Fail();
        return;
    }
    if (::fchmod(FHandle, ModeFor(FTarget)) != 0)
        Fail();
}

TAtomicFile::~TAtomicFile() {
    Discard();
}

void TAtomicFile::Discard() {
    if (FHandle >= 0)
        ::close(FHandle);
    FHandle = -1;
    if (!FTemporary.isEmpty())
        ::unlink(FTemporary.constData());
    FTemporary.clear();
}

void TAtomicFile::Fail() {
    const int Error = errno;
    Discard();
    // Only the first failure is described. Later failures still discard the temporary but keep the
    // earlier message.
    if (!FError.isEmpty())
        return;
    FError = QStringLiteral("Cannot write ") + QDir::toNativeSeparators(FPath) +
             QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(Error));
}

bool TAtomicFile::Write(QByteArrayView Data) {
    if (!FError.isEmpty())
        return false;
    const char *Next = Data.data();
    qsizetype Left = Data.size();
    while (Left > 0) {
        const ssize_t Written = ::write(FHandle, Next, static_cast<size_t>(Left));
        if (Written < 0) {
            // A write interrupted by a signal is retried. A short write advances Next and repeats
            // until Left reaches zero.
            if (errno == EINTR)
                continue;
            Fail();
            return false;
        }
        Next += Written;
        Left -= Written;
    }
    return true;
}

bool TAtomicFile::Commit() {
    if (!FError.isEmpty())
        return false;
    // Written to the disk before it replaces the old file, so that a crash leaves one of them.
    if (::fsync(FHandle) != 0) {
        Fail();
        return false;
    }
    const int Handle = FHandle;
    // The handle is cleared before closing, so that when close or rename fails, Discard does not
    // close it a second time.
    FHandle = -1;
    if (::close(Handle) != 0 || ::rename(FTemporary.constData(), FTarget.constData()) != 0) {
        Fail();
        return false;
    }
    // Cleared after the rename, so the destructor's Discard does not unlink the file that is now
    // in place.
    FTemporary.clear();
    return true;
}
