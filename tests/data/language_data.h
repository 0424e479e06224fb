#pragma once
// What language_data_test.cpp checks for a translation language: the forms of its tricky
// verbs, the sentences real dictionary verbs give, and the marks of the model verb. Each
// language's tables live in language_XX.cpp.

#include "engine/request.h"

#include <string>
#include <utility>
#include <vector>

namespace LanguageTest {

// Theme word and the form the dictionary's rules give for it (UTF-8).
using ThemeForms = std::vector<std::pair<std::string, std::string>>;

struct TrickyVerb {
    std::string entry; // UTF-8, as in the dictionary
    ThemeForms forms;
};

struct Sentences {
    std::string verb; // the Turkish infinitive, UTF-8
    TConjugationRequest request;
    int person;
    std::string sentences; // what the program builds, "|" between them (UTF-8)
};

struct Language {
    std::string name; // the test's name: German
    std::string code; // the folder under resources/lang
    // Theme words that may stay empty, or hold only the rest of the entry (a particle slot),
    // for an entry; nullptr when every theme word needs a form.
    bool (*mayStayEmpty)(const std::string &entry, const std::string &theme);
    std::vector<TrickyVerb> trickyVerbs;
    std::vector<Sentences> sentences;
    // The model verb yazmak: its dictionary value, a piece of every one of its forms, and
    // the marks of the templates no finished sentence may show.
    std::string modelValue;
    std::string modelPiece;
    std::string templateMarks;
};

const Language &German();
const Language &French();
const Language &Dutch();
const Language &Swedish();

// The forms of a verb for a fixed list of theme words, in that order.
inline ThemeForms InThemes(const std::vector<std::string> &themes,
                           const std::vector<std::string> &forms) {
    ThemeForms paired;
    for (std::size_t k = 0; k < themes.size() && k < forms.size(); ++k)
        paired.emplace_back(themes[k], forms[k]);
    return paired;
}

// A finite request: tense 1 past ... 9 imperative, 10 -sene, 11 -mekte.
inline TConjugationRequest Finite(int tense, int modifier = 0, int voice = 0, bool question = false,
                                  bool passive = false) {
    TConjugationRequest r;
    r.Passive = passive;
    r.Voice = static_cast<std::uint8_t>(voice);
    r.Question = question;
    r.Tense = static_cast<std::uint8_t>(tense);
    r.Modifier = static_cast<std::uint8_t>(modifier);
    return r;
}
enum { Past = 1, PastIndef, Aorist, Pres, Future, Cond, Opt, Nec, Imp, Sene, Mekte };

} // namespace LanguageTest
