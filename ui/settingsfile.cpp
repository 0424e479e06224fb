#include "settingsfile.h"

#include "atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

TSettingsFile::TSettingsFile(const QString &Path) : FPath(Path.isEmpty() ? DefaultPath() : Path) {
    // Without a private folder QSettings works on the file itself, and a failed write is
    // reported without a reason.
    QString Work = FPath;
    if (FWork.isValid()) {
        Work = FWork.filePath(QStringLiteral("settings.ini"));
        if (QFile::copy(FPath, Work)) // a file that cannot be read reads as empty
            QFile::setPermissions(Work, QFile::ReadOwner | QFile::WriteOwner);
    }
    FSettings = std::make_unique<QSettings>(Work, QSettings::IniFormat);
}

QString TSettingsFile::DefaultPath() {
    QString Name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (Name.isEmpty())
        Name = QStringLiteral("tubiro");
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(Folder).filePath(Name + QStringLiteral(".ini"));
}

namespace {

// The names in Names equal to Name but for case, Name itself first: a damaged file can hold a
// section or key in several cases, and reading must find what writing wrote.
QStringList SameNames(const QStringList &Names, const QString &Name) {
    QStringList Found;
    for (const QString &N : Names)
        if (N.compare(Name, Qt::CaseInsensitive) == 0)
            Found.insert(N == Name ? 0 : Found.size(), N);
    return Found;
}

} // namespace

QStringList TSettingsFile::Groups(const QString &Section) {
    return SameNames(FSettings->childGroups(), Section);
}

QStringList TSettingsFile::Keys(const QString &Group, const QString &Key) {
    FSettings->beginGroup(Group);
    const QStringList All = FSettings->childKeys();
    FSettings->endGroup();
    return SameNames(All, Key);
}

QString TSettingsFile::FindEntry(const QString &Section, const QString &Key) {
    for (const QString &Group : Groups(Section))
        if (const QStringList Names = Keys(Group, Key); !Names.isEmpty())
            return Group + u'/' + Names.front();
    return {};
}

bool TSettingsFile::HasKey(const QString &Section, const QString &Key) {
    return !FindEntry(Section, Key).isEmpty();
}

QString TSettingsFile::ReadString(const QString &Section, const QString &Key,
                                  const QString &Default) {
    const QString Entry = FindEntry(Section, Key);
    if (Entry.isEmpty())
        return Default;
    const QVariant V = FSettings->value(Entry);
    // A value with commas comes back as a list from Qt's INI reader; join it again.
    if (V.typeId() == QMetaType::QStringList)
        return V.toStringList().join(u',');
    return V.toString();
}

int TSettingsFile::ReadInteger(const QString &Section, const QString &Key, int Default) {
    bool Ok = false;
    const int Value = ReadString(Section, Key, QString()).trimmed().toInt(&Ok, 10);
    return Ok ? Value : Default;
}

void TSettingsFile::WriteString(const QString &Section, const QString &Key, const QString &Value) {
    Store(Section, Key, Value);
    FWrites.push_back({Section, Key, Value});
}

void TSettingsFile::Store(const QString &Section, const QString &Key, const QString &Value) {
    // One entry in the end, whatever cases the file held it in.
    const QStringList Existing = Groups(Section);
    for (const QString &Group : Existing)
        for (const QString &Name : Keys(Group, Key))
            FSettings->remove(Group + u'/' + Name);
    FSettings->setValue((Existing.isEmpty() ? Section : Existing.front()) + u'/' + Key, Value);
}

void TSettingsFile::WriteInteger(const QString &Section, const QString &Key, int Value) {
    WriteString(Section, Key, QString::number(Value));
}

QString TSettingsFile::Flush() {
    FSettings->sync();
    if (!FWrites.empty() && FWork.isValid() && FSettings->status() != QSettings::AccessError) {
        // Qt writes the odd names of a damaged file so that they read back as other groups
        // or keys than it held, which can hide a value just written under another case. Read
        // what was written and write the values again: then it reads back as written. Qt
        // keeps the parsed contents of a file it has open, so the text is read under a name
        // of its own.
        const QString Reread = FWork.filePath(QStringLiteral("settings-%1.ini").arg(++FRereads));
        if (QFile::copy(FSettings->fileName(), Reread)) {
            QFile::setPermissions(Reread, QFile::ReadOwner | QFile::WriteOwner);
            FSettings = std::make_unique<QSettings>(Reread, QSettings::IniFormat);
            for (const TWrite &W : FWrites)
                Store(W.Section, W.Key, W.Value);
            FSettings->sync();
        }
    }
    const QString Target = QDir::toNativeSeparators(FPath);
    if (FSettings->status() == QSettings::AccessError) // a damaged file is rewritten
        return QStringLiteral("Cannot write ") + Target +
               QStringLiteral(": the settings could not be written");
    if (FSettings->fileName() == FPath)
        return {};
    QFile Copy(FSettings->fileName());
    if (!Copy.exists())
        return {}; // nothing was changed
    if (!Copy.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot write ") + Target + QStringLiteral(": ") + Copy.errorString();
    const QByteArray Bytes = Copy.readAll();
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    TAtomicFile File(FPath);
    if (!File.Write(Bytes) || !File.Commit())
        return File.Error();
    return {};
}
