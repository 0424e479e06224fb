#include "atomicfile.h"

#include <QDir>

TAtomicFile::TAtomicFile(const QString &Path) : FFile(Path) {
    if (!FFile.open(QIODevice::WriteOnly))
        Fail(FFile.errorString());
}

void TAtomicFile::Fail(const QString &Reason) {
    if (!FError.isEmpty())
        return;
    FError = QStringLiteral("Cannot write ") + QDir::toNativeSeparators(FFile.fileName()) +
             QStringLiteral(": ") + (Reason.isEmpty() ? QStringLiteral("unknown reason") : Reason);
    FFile.cancelWriting();
}

bool TAtomicFile::Write(QByteArrayView Data) {
    if (!FError.isEmpty())
        return false;
    // Flushed at once: a full disk is met here, with the system's reason; at closing it is
    // reported without one.
    if (FFile.write(Data.data(), Data.size()) != Data.size() || !FFile.flush())
        Fail(FFile.errorString());
    return FError.isEmpty();
}

bool TAtomicFile::Commit() {
    if (!FError.isEmpty())
        return false;
    if (!FFile.commit())
        Fail(FFile.errorString());
    return FError.isEmpty();
}
