#pragma once
// The three fonts of the Font menu, the one chosen, and the internal font carried as
// resource 99.

#include <QString>

#include <array>
#include <cstddef>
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

// Gives the family to the text controls of every window: labels, check boxes, group boxes,
// tool buttons and line edits. Radio buttons, menus, plain buttons and the views keep their
// fonts; the views get the font through their documents.
void ApplyFontFamily(const QString &Family);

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

// The font of the table and the labels: one of FontNames, the internal one or one the font
// database holds. Choosing the internal font installs it; it is removed with the object.
class TFontChoice {
public:
    // Notes which fonts can be chosen; none is chosen yet.
    TFontChoice();

    bool Available(std::size_t Index) const { return FAvailable[Index]; }
    // The font called Name (letter case ignored) when it can be chosen, else the first one
    // that can; -1 when none can.
    int Find(const QString &Name) const;
    // Makes font Index current.
    void Choose(std::size_t Index);

    const QString &Name() const { return FName; }
    const std::uint8_t &Charset() const { return FCharset; }

private:
    std::array<bool, FontNames.size()> FAvailable{};
    QString FName;
    std::uint8_t FCharset = 0;
    TInternalFont FInternalFont;
};
