#pragma once
// The interface languages and the one in use: the list the string table gives, the window
// texts, language data and tense explanations of the current language, and the export of
// the translation templates. Nothing here touches a window: a switch either reads
// everything the new language needs or changes nothing.

#include "languagefiles.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

class TInterfaceLanguages {
public:
    // The languages of the string table, entries such as "UK-English"; an entry ending in
    // "*" is a development language. Without a table there is English alone. The first
    // language is current, with no texts or data until Select.
    TInterfaceLanguages();

    const std::vector<TInterfaceLanguage> &List() const { return FList; }
    const std::uint8_t &Index() const { return FIndex; }
    const TInterfaceLanguage &Current() const { return FList[FIndex]; }
    bool HasDevelopmentLanguage() const;

    const QStringList &Texts() const { return FTexts; }
    const Present::TLanguageData &Data() const { return FData; }
    // The tense explanations; empty unless asked for.
    const std::string &Explanations() const { return FExplanations; }
    // The explanation of the form with Gloss ("Pres+Interrog") in the explanations: its title,
    // and its text in UTF-8 with LF line ends. Both are empty when there is none with a text.
    struct TExplanation {
        QString Title;
        std::string Body;
    };
    TExplanation Explanation(const std::string &Gloss) const;
    // The code of the last development language whose flag was chosen.
    const std::string &ExternalCode() const { return FExternalCode; }
    // The help file of a development language; empty for a built-in one.
    QString HelpPath() const;

    // Makes language Index current, with its explanations when Explanations is set. Throws
    // std::runtime_error and keeps the current language when a text or the data cannot be
    // read; a development language then forgets its flag, so that it can be chosen again.
    // Explanations that cannot be read do not stop the switch: the message is returned.
    QString Select(std::uint8_t Index, bool Explanations);

    // Reads the current language's explanations, or drops them when Wanted is not set.
    // Returns the message of a failure (the explanations are empty then), else empty.
    QString LoadExplanations(bool Wanted);

    // Uses the explanations file Path with the current language. Returns the message of a
    // failure (the explanations are kept then), else empty.
    QString LoadExplanationFile(const QString &Path);

    // Gives development language Index the flag file Path: its files are the ones named
    // after the code in the flag's name ("_XX_flag.bmp"), in the flag's folder. Returns the
    // code.
    QString ChooseFlag(std::uint8_t Index, const QString &Path);

    // Writes "$<code>_Translations.txt" into Folder for every built-in language with data of
    // its own: all files are put in place together, or none. Returns the message of a
    // failure, else empty. The current language is not touched.
    QString ExportTranslations(const QDir &Folder) const;

private:
    std::vector<TInterfaceLanguage> FList;
    std::uint8_t FIndex = 0;
    QStringList FTexts;
    Present::TLanguageData FData;
    std::string FExplanations;
    std::string FExternalCode;
};
