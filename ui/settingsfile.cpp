#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

TSettingsFile::TSettingsFile(const QString &Path)
    : FSettings(Path.isEmpty() ? DefaultPath() : Path, QSettings::IniFormat) {}

QString TSettingsFile::DefaultPath() {
    QString Name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (Name.isEmpty())
        Name = QStringLiteral("tubiro");
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(Folder).filePath(Name + QStringLiteral(".ini"));
}

QString TSettingsFile::FindGroup(const QString &Section) {
    const QStringList Groups = FSettings.childGroups();
    for (const QString &G : Groups)
        if (G.compare(Section, Qt::CaseInsensitive) == 0)
            return G;
    return {};
}

QString TSettingsFile::FindKey(const QString &Group, const QString &Key) {
    FSettings.beginGroup(Group);
    const QStringList Keys = FSettings.childKeys();
    FSettings.endGroup();
    for (const QString &K : Keys)
        if (K.compare(Key, Qt::CaseInsensitive) == 0)
            return K;
    return {};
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
    const QVariant V = FSettings.value(Group + u'/' + Name);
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
    FSettings.beginGroup(Group);
    const QStringList Keys = FSettings.childKeys();
    for (const QString &K : Keys)
        if (K.compare(Key, Qt::CaseInsensitive) == 0)
            FSettings.remove(K);
    FSettings.setValue(Key, Value);
    FSettings.endGroup();
}

void TSettingsFile::WriteInteger(const QString &Section, const QString &Key, int Value) {
    WriteString(Section, Key, QString::number(Value));
}

bool TSettingsFile::Flush() {
    FSettings.sync();
    return FSettings.status() == QSettings::NoError;
}
