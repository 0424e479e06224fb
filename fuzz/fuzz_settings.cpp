// The settings file on arbitrary file contents: reading every setting the window reads never
// crashes, and what is written afterwards reads back as written, whatever the file held.

#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString Path;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    static QCoreApplication App(*argc, *argv);
    static QTemporaryDir Folder;
    if (!Folder.isValid())
        __builtin_trap();
    Path = Folder.filePath(QStringLiteral("tubiro.ini"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    {
        QFile File(Path);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            File.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size))
            __builtin_trap();
    }
    const QString Dim = QStringLiteral("Dim");
    const QString Options = QStringLiteral("Options");
    {
        TSettingsFile Ini(Path);
        for (const char *Key : {"Left", "Top", "Width", "Height"})
            Ini.ReadInteger(Dim, QLatin1String(Key), 0);
        for (const char *Key : {"Interfacelanguage", "Display", "Font"})
            Ini.ReadString(Options, QLatin1String(Key), QString());
        Ini.HasKey(Options, QStringLiteral("Font"));

        Ini.WriteInteger(Dim, QStringLiteral("Width"), -1234);
        Ini.WriteString(Options, QStringLiteral("InterfaceLanguage"), QStringLiteral("SE"));
        Ini.WriteString(Options, QStringLiteral("Font"), QStringLiteral("Courier New, bold"));
        if (!Ini.Flush().isEmpty())
            return 0; // a file Qt cannot parse is not replaced
    }
    TSettingsFile Again(Path);
    if (Again.ReadInteger(QStringLiteral("dim"), QStringLiteral("WIDTH"), 0) != -1234 ||
        Again.ReadString(Options, QStringLiteral("Interfacelanguage"), QString()) !=
            QStringLiteral("SE") ||
        Again.ReadString(Options, QStringLiteral("Font"), QString()) !=
            QStringLiteral("Courier New, bold"))
        __builtin_trap();
    return 0;
}
