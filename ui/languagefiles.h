#pragma once
// Reading one interface language: its window texts, its language data and its tense
// explanations, from the embedded resources of a built-in language or from the files of a
// development language. Every reader throws std::runtime_error naming the file or resource
// that could not be read, or whose characters overflowed the code table.

#include "present/languagedata.h"
#include "util/textresources.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>

struct TInterfaceLanguage {
    QString DisplayName;
    std::string Code;
    QIcon Flag;
    // A development language reads its texts from files named after its code, found in the
    // folder of the flag file the user chose; until then FlagFile is empty.
    bool FromFiles = false;
    QString FlagFile;
    QString InfoFile;
    QString InterfaceFile;
    QString TranslationsFile;
    QString DictionaryFile;
    QString ExplFile;
    // What the 8-bit codes above 0x7F of its texts stand for, filled while they are read.
    Util::CodeTable CodeTable;
};

// File Name of language L: in the folder of its flag file (Qt's file dialog does not change
// the working folder), or as it is while no flag was chosen.
QString LanguageFilePath(const TInterfaceLanguage &L, const QString &Name);

// The window texts (name=value lines) of language L, the Index-th of the list.
QStringList ReadWindowTexts(const TInterfaceLanguage &L, std::uint8_t Index);

// The language data of L, and the code table that reading its texts and explanations gives.
struct TLanguageContent {
    Present::TLanguageData Data;
    Util::CodeTable CodeTable;
};

// Reads the translations, the dictionary and (to check them) the explanations of L, the
// Index-th language, decoding them into Table.
TLanguageContent ReadLanguageContent(const TInterfaceLanguage &L, std::uint8_t Index,
                                     Util::CodeTable Table);

// The tense explanations of L, the Index-th language, decoded into Table.
std::string ReadExplanations(const TInterfaceLanguage &L, std::uint8_t Index,
                             Util::CodeTable &Table);

// The flag picture of built-in language Index.
QIcon BuiltInFlag(std::uint8_t Index);
