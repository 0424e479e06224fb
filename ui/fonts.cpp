#include "fonts.h"

#include "resourcedata.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>

bool FontInstalled(const QString &Face, std::uint8_t Charset) {
    // Charset 162 (Turkish) and 0 (ANSI) both need the Latin writing system.
    (void)Charset;
    const QStringList Families = QFontDatabase::families(QFontDatabase::Latin);
    for (const QString &F : Families)
        if (F.compare(Face, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

TInternalFont::TInternalFont() = default;

TInternalFont::~TInternalFont() {
    Remove();
}

bool TInternalFont::Install(const QString &FileStem) {
    if (FId >= 0)
        return true;
    if (!FDir) {
        FDir = std::make_unique<QTemporaryDir>();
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
    FId = QFontDatabase::addApplicationFont(FPath);
    return FId >= 0;
}

void TInternalFont::Remove() {
    if (FId >= 0)
        QFontDatabase::removeApplicationFont(FId);
    FId = -1;
    if (!FPath.isEmpty())
        QFile::remove(FPath);
    FDir.reset();
}
