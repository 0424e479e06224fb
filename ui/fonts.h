#pragma once
// The three fonts of the Font menu and the internal font carried as resource 99.

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

class QTemporaryDir;

struct TFontName {
    QString Name;
    std::uint8_t Charset;
    bool Internal;
};

inline const std::array<TFontName, 3> FontNames = {{
    {QStringLiteral("Arial"), 162, false},
    {QStringLiteral("Times New Roman"), 162, false},
    {QStringLiteral("hpArial"), 0, true},
}};

// Whether the font database holds a family called Face (letter case ignored) that can show
// text of Charset. The lookup is exact: a family that fontconfig would merely substitute for
// Face does not count.
bool FontInstalled(const QString &Face, std::uint8_t Charset);

// The internal font's file, written into a private temporary folder of ours (a fixed name
// in the shared temporary folder could be planted by another user) and registered with the
// application's font database. The folder's name holds the process id; a run that was
// killed cannot remove its folder, so every start removes the folders of ours whose
// process is gone.
class TInternalFont {
public:
    // Removes the folders left by runs that have ended.
    TInternalFont();
    ~TInternalFont();

    // Writes and registers the font once; false when the resource is missing or the file
    // cannot be written or is not a font.
    bool Install(const QString &FileStem);
    // Unregisters the font and deletes its file.
    void Remove();
    bool Installed() const { return FId >= 0; }

    // The name pattern of the folders, for the tests: <temp>/tubiro-font-<pid>-XXXXXX.
    static QString FolderPrefix();

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString FPath;
    int FId = -1;
};
