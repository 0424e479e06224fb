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

// Name itself when Names has it, else the first name that differs from it in case only: a
// damaged file can hold both, and reading must find what writing wrote.
QString SameName(const QStringList &Names, const QString &Name) {
    if (Names.contains(Name))
        return Name;
    for (const QString &N : Names)
        if (N.compare(Name, Qt::CaseInsensitive) == 0)
            return N;
    return {};
}

} // namespace

QString TSettingsFile::FindGroup(const QString &Section) {
    return SameName(FSettings->childGroups(), Section);
}

QString TSettingsFile::FindKey(const QString &Group, const QString &Key) {
    FSettings->beginGroup(Group);
    const QStringList Keys = FSettings->childKeys();
    FSettings->endGroup();
    return SameName(Keys, Key);
}

bool TSettingsFile::HasKey(const QString &Section, const QString &Key) {
    const QString Group = FindGroup(Section);
    return !Group.isEmpty() && !FindKey(Group, Key).isEmpty();
}

QString TSettingsFile::ReadString(const QString &Section, const QString &Key,
                                  const QString &Default) {
    const QString Group = FindGroup(Section);
    if (Group.isEmpty())
        return Default;
    const QString Name = FindKey(Group, Key);
    if (Name.isEmpty())
        return Default;
    const QVariant V = FSettings->value(Group + u'/' + Name);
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
    QString Group = FindGroup(Section);
    if (Group.isEmpty())
        Group = Section;
    FSettings->beginGroup(Group);
    const QStringList Keys = FSettings->childKeys();
    for (const QString &K : Keys)
        if (K.compare(Key, Qt::CaseInsensitive) == 0)
            FSettings->remove(K);
    FSettings->setValue(Key, Value);
    FSettings->endGroup();
}

void TSettingsFile::WriteInteger(const QString &Section, const QString &Key, int Value) {
    WriteString(Section, Key, QString::number(Value));
}

QString TSettingsFile::Flush() {
    FSettings->sync();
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
