#pragma once
// A file the program writes (settings, exported translations): written under a temporary
// name beside its place and renamed over it only by Commit, so that a failure leaves the
// file as it was. Every write is checked; a failure is described as "Cannot write <file>:
// <the system's reason>". The bytes go straight to the system, so that the reason of a full
// disk or a file-size limit is the one the system gave for that write.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TAtomicFile {
public:
    // Creates the temporary file; Error() tells when that failed.
    explicit TAtomicFile(const QString &Path);
    // Removes the temporary file unless it was put in place.
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile &) = delete;
    TAtomicFile &operator=(const TAtomicFile &) = delete;

    // Appends Data; false (and Error() set) on the first failure, and on every call after it.
    bool Write(QByteArrayView Data);
    // Puts the written file in place; false (and Error() set) when it could not be.
    bool Commit();

    // Empty while nothing failed.
    const QString &Error() const { return FError; }

private:
    // Records the failure with the reason errno gives, and removes the temporary file.
    void Fail();
    void Discard();

    QString FPath;
    QByteArray FTarget;
    QByteArray FTemporary; // empty once discarded or put in place
    int FHandle = -1;
    QString FError;
};
