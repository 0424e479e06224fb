#pragma once
// One cell of a verb's conjugation, as the table and the command line's paradigm show it:
// the engine's form of the verb as the dictionary uses it (an idiom's noun with the person's
// possessive), whether Turkish uses the cell, and its model sentences.

#include "present/languagedata.h"
#include "present/verbuse.h"

#include <cstdint>
#include <string>

namespace Present {

struct TCell {
    std::string Form; // the engine's markup, code page 1254, also for a cell not used
    TCellUse Use = TCellUse::Form;
    TSentences Sentences; // none for a cell not used
};

struct TCellInput {
    const std::string &Verb; // as the engine takes it
    const TVerbUse *Use;     // the dictionary's entry of Verb, or nullptr
    TConjugationRequest Request;
    std::uint8_t Person = 0;         // the engine's person
    std::uint8_t SentencePerson = 0; // the person of the model sentences
    std::string PersonWord;          // the pronoun the form starts with, or empty
    bool Highlight = false;
    const TLanguageData *Language = nullptr; // none: no model sentences
};

TCell BuildCell(const TCellInput &Input);

} // namespace Present
