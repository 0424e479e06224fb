/*
 * Checks which of the menu's fonts can be used, installs the bundled font from resource 99 into a
 * temporary folder named after the process, and applies a chosen family to text widgets.
 * TFontChoice records availability once, when it is built, and owns a TInternalFont. The
 * TInternalFont constructor first clears folders left behind by runs that have ended. Install
 * writes and registers the font file. Remove, which the destructor also runs, unregisters the font
 * and drops its folder.
 */
#include "fonts.h"

#include "resourcedata.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <cerrno>

#include <signal.h>
#include <unistd.h>

bool FontInstalled(const QString &Face, std::uint8_t Charset) {
    // Charset 162 (Turkish) and 0 (ANSI) both need the Latin writing system.
    (void)Charset;
    const QStringList Families = QFontDatabase::families(QFontDatabase::Latin);
    for (const QString &F : Families)
        if (F.compare(Face, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

// Removes <temp>/tubiro-font-<pid>-* folders of this user whose process no longer runs.
void RemoveStaleFolders() {
    const QDir Temp(QDir::tempPath());
    const QString Prefix = QStringLiteral("tubiro-font-");
    const QFileInfoList Folders =
        Temp.entryInfoList({Prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &Folder : Folders) {
        // Only real folders of ours: the shared temporary folder holds other users' files.
        if (Folder.isSymLink() || Folder.ownerId() != ::getuid())
            continue;
        bool Ok = false;
        // For example, a folder named tubiro-font-4211-abc123 yields the process id 4211.
        const qint64 Pid = Folder.fileName().mid(Prefix.size()).section(u'-', 0, 0).toLongLong(&Ok);
        // Folders of the running process, and names without a valid id, are left alone.
        if (!Ok || Pid <= 0 || Pid == QCoreApplication::applicationPid())
            continue;
        // Signal 0 only tests the process; success or EPERM means it exists, so only ESRCH lets
        // the folder be removed.
        if (::kill(static_cast<pid_t>(Pid), 0) == 0 || errno != ESRCH)
            continue; // still running (or not ours to ask about)
        QDir(Folder.absoluteFilePath()).removeRecursively();
    }
}

} // namespace

QString TInternalFont::FolderPrefix() {
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("tubiro-font-") +
                  QString::number(QCoreApplication::applicationPid()) + u'-');
}

TInternalFont::TInternalFont() {
    RemoveStaleFolders();
}

TInternalFont::~TInternalFont() {
    Remove();
}

bool TInternalFont::Install(const QString &FileStem) {
    // Once the font is registered, later calls do nothing. The folder is reused if it exists, and
    // the file is written only when it is absent.
    if (FId >= 0)
        return true;
    if (!FDir) {
        // QTemporaryDir replaces XXXXXX with random characters, so each install gets its own
        // folder under the pid prefix.
        FDir = std::make_unique<QTemporaryDir>(FolderPrefix() + QStringLiteral("XXXXXX"));
        if (!FDir->isValid())
            return false;
    }
    FPath = FDir->filePath(FileStem + QStringLiteral(".ttf"));
    if (!QFile::exists(FPath)) {
        const QByteArray Data = ResourceBytes(99);
        QFile File(FPath);
        if (Data.isEmpty() || !File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size())
            return false;
    }
    // addApplicationFont returns -1 when the file is not a usable font, which leaves Installed
    // false.
    FId = QFontDatabase::addApplicationFont(FPath);
    return FId >= 0;
}

void TInternalFont::Remove() {
    if (FId >= 0)
        QFontDatabase::removeApplicationFont(FId);
    FId = -1;
    if (!FPath.isEmpty())
        QFile::remove(FPath);
    // Resetting the QTemporaryDir deletes the folder, so a later Install makes a new one.
    FDir.reset();
}

TFontChoice::TFontChoice() {
    for (std::size_t i = 0; i < FontNames.size(); ++i)
        FAvailable[i] =
            FontNames[i].Internal || FontInstalled(FontNames[i].Name, FontNames[i].Charset);
}

// The first pass looks for the name among the available fonts, and the second takes the first
// available one. For example, asking for Arial when only hpArial is available gives 2.
int TFontChoice::Find(const QString &Name) const {
    for (std::size_t i = 0; i < FontNames.size(); ++i)
        if (FAvailable[i] && Name.compare(FontNames[i].Name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    for (std::size_t i = 0; i < FontNames.size(); ++i)
        if (FAvailable[i])
            return static_cast<int>(i);
    return -1;
}

void TFontChoice::Choose(std::size_t Index) {
    // at throws for an index past the three fonts.
    const TFontName &F = FontNames.at(Index);
    FName = F.Name;
    FCharset = F.Charset;
    if (F.Internal)
        FInternalFont.Install(F.Name);
}

void ApplyFontFamily(const QString &Family) {
    const QStringList Families{Family};
    for (QWidget *Window : QApplication::topLevelWidgets()) {
        // The top-level window itself is prepended so that its own font changes too.
        QList<QWidget *> Targets = Window->findChildren<QWidget *>();
        Targets.prepend(Window);
        for (QWidget *W : Targets) {
            if (!qobject_cast<QLabel *>(W) && !qobject_cast<QCheckBox *>(W) &&
                !qobject_cast<QGroupBox *>(W) && !qobject_cast<QToolButton *>(W) &&
                !qobject_cast<QLineEdit *>(W))
                continue;
            // Only the family is replaced; the size, weight and other properties of each widget's
            // font stay as they were.
            QFont Font = W->font();
            Font.setFamilies(Families);
            W->setFont(Font);
        }
    }
}
