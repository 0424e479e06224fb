#pragma once
// The settings file: an INI file in the user's configuration folder, named after the
// executable. Qt's INI format matches section and key names with letter case on Linux, so
// every name is looked up here without regard to case, and a write replaces whatever case
// variants the file already holds.
//
// QSettings works on a private copy of the file: it tells neither why a write failed nor
// leaves the old file whole when the disk is full. Flush puts the copy in place with
// checked writes and a rename.

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class TSettingsFile {
public:
    // Opens Path, or the default path when it is empty. A missing or damaged file reads as
    // empty.
    explicit TSettingsFile(const QString &Path = {});

    // <config folder>/<executable name>.ini
    static QString DefaultPath();

    bool HasKey(const QString &Section, const QString &Key);
    QString ReadString(const QString &Section, const QString &Key, const QString &Default);
    // A value that is not a decimal integer gives Default.
    int ReadInteger(const QString &Section, const QString &Key, int Default);
    void WriteString(const QString &Section, const QString &Key, const QString &Value);
    void WriteInteger(const QString &Section, const QString &Key, int Value);

    // Writes the file; the empty text on success, else a message naming the file and the
    // system's reason. The file on disk is either the old one or the new one, whole.
    QString Flush();

private:
    // The groups named Section and the keys named Key in Group, in any case, the exact name
    // first; the entry ("group/key") that reading finds, or empty.
    QStringList Groups(const QString &Section);
    QStringList Keys(const QString &Group, const QString &Key);
    QString FindEntry(const QString &Section, const QString &Key);
    // Sets one value, after removing its copies under other cases.
    void Store(const QString &Section, const QString &Key, const QString &Value);

    struct TWrite {
        QString Section, Key, Value;
    };

    QString FPath;
    QTemporaryDir FWork;
    std::unique_ptr<QSettings> FSettings;
    std::vector<TWrite> FWrites; // in the order written
    int FRereads = 0;
};
