#pragma once
// A file the program writes (settings, exported translations): written under a temporary
// name beside its place and renamed over it only by Commit, so that a failure leaves the
// file as it was. Every write is checked; a failure is described as "Cannot write <file>:
// <the system's reason>".

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class TAtomicFile {
public:
    // Creates the temporary file; Error() tells when that failed.
    explicit TAtomicFile(const QString &Path);

    // Appends Data; false (and Error() set) on the first failure, and on every call after it.
    bool Write(QByteArrayView Data);
    // Puts the written file in place; false (and Error() set) when it could not be.
    bool Commit();

    // Empty while nothing failed.
    const QString &Error() const { return FError; }

private:
    void Fail(const QString &Reason);

    QSaveFile FFile;
    QString FError;
};
