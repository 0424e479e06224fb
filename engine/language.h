#pragma once
// The abstract language engine. Text is std::string holding code page 1254 bytes.

#include "request.h"

#include <string>

class T_Language {
public:
    virtual ~T_Language() = default;

    // One finished markup line: optional PersonWord + blank, the form (highlighted when
    // asked), the question mark, the annotation tail. A finite form that does not exist
    // gives 0x19 + PersonWord; a non-finite one gives the empty text. Never fails.
    virtual std::string Conjugate(const std::string &PersonWord, const std::string &Verb,
                                  const TConjugationRequest &Request, std::uint8_t Person,
                                  bool Highlight) const = 0;

    // Whether Verb can be conjugated. On a harmony mismatch Message holds the warning
    // (0x1A + typed infinitive + ": " + NoHarmonyText + 0x0E); otherwise it is empty.
    // NoHarmonyText is the "txtNoHarmony" window text of the interface language, already
    // in code page 1254.
    virtual bool CheckVerb(const std::string &Verb, const std::string &NoHarmonyText,
                           std::string &Message) const = 0;

    // Deletes the colour codes 0x0F-0x1C; if the text holds 0x0E, also cuts from there to
    // the end and trims blanks at both ends.
    static void PlainForm(std::string &S);
    // Deletes every '-'.
    static void RemoveDashes(std::string &S);
};
