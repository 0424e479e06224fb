#pragma once
// The language data of one interface language as the model sentences need it: the
// translation templates, the rule data of its dictionary file and the dictionary the reverse
// lookup searches, all 8-bit text whose codes above 0x7F mean what the object's own code
// conversion table recorded while reading them.
//
// The window and the command-line tool both take their model sentences from here, so a
// sentence reads the same wherever it is shown.

#include "engine/request.h"
#include "lookup/lookup_dictionary.h"
#include "util/sentences.h"
#include "util/textresources.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Present {

// The resource numbers of built-in language Index: Turkish (1) shares the data of English (0).
int DataResource(int Base, std::uint8_t Index);

struct TSentences {
    std::string Text;           // "|"-separated sentences; empty when the form has no template
    bool NotTranslated = false; // the verb is missing from the dictionary: Text holds the
                                // model verb's sentences with the untranslated mark
};

class TLanguageData {
public:
    // No data: no form has sentences, no verb is found.
    TLanguageData() = default;

    // From the texts as read from files or resources (scrambled, UTF-16 or 8-bit), decoded
    // in this order into Table, which the object then owns. BaseDictionary is the dictionary
    // file whose "Dictionary" section comes first in the lookup dictionary (taken without
    // removing comments); empty for none. Throws Util::ResourceError when the code table
    // overflows.
    TLanguageData(std::string Translations, std::string Dictionary, std::string BaseDictionary,
                  Util::CodeTable Table = {});

    // Built-in language Index (0 English ... 5 French, Turkish reading the English data)
    // from the embedded resources. Throws std::runtime_error when a resource is missing.
    static TLanguageData BuiltIn(std::uint8_t Index);

    // The model sentences of one form of Verb (code page 1254, "_" between words, with or
    // without its infinitive ending) for Person (0 for a form without persons).
    TSentences Sentences(const std::string &Verb, const TConjugationRequest &Request,
                         std::uint8_t Person) const;

    // The model sentences of the impersonal passive of Verb: the sentences of Request in the
    // active voice, its third person subject made the generic one ("He came." gives "One
    // came.") by the replacements of the translations' section "Impersonal". None when the
    // language has no such section or the form has no template.
    TSentences ImpersonalSentences(const std::string &Verb, TConjugationRequest Request,
                                   std::uint8_t Person) const;

    // The verbs of the lookup dictionary: the key of every line that has one, in order, each
    // once (a stem such as "gel" or "acele_et").
    std::vector<std::string> Verbs() const;

    // The export block of one request: its gloss in brackets, then for every person with a
    // form of the model verb "yaz" the line person=form and, when there is one, the model
    // sentence line indented by two blanks; empty when no person has a form.
    std::string TranslationBlock(const TConjugationRequest &Request) const;

    const std::string &Translations() const { return FTranslations; }
    const Util::RuleData &Rules() const { return FRules; }
    const std::string &LookupDictionary() const { return FLookupDictionary; }
    // The stems of LookupDictionary, hashed for the reverse lookup.
    const TLookupDictionary &LookupStems() const { return FLookupStems; }
    const Util::CodeTable &CodeTable() const { return FCodeTable; }

private:
    struct TReplacement {
        std::string Old, New;
    };

    std::string FTranslations;
    std::vector<TReplacement> FImpersonal; // whole words, in the order they are tried
    Util::RuleData FRules;
    std::string FLookupDictionary;
    TLookupDictionary FLookupStems;
    Util::CodeTable FCodeTable;
};

} // namespace Present
