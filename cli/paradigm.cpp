#include "cli/paradigm.h"

#include "cli/codepage.h"
#include "cli/render.h"
#include "engine/turkish.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <ostream>

namespace Cli {

namespace {

struct TVoicePair {
    std::uint8_t Passive;
    std::uint8_t Voice;
};
constexpr std::array<TVoicePair, 8> VoicePairs{{
    {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3},
}};

// The engine joins the words of a verb with "_"; the user sees blanks.
std::string Shown(std::string Text)
{
    std::replace(Text.begin(), Text.end(), '_', ' ');
    return Text;
}

} // namespace

void WalkParadigm(const std::string &Verb, const std::function<void(const TParadigmRow &)> &Emit)
{
    const TTurkish Turkish;
    TParadigmRow Row;
    for (const TVoicePair &Pair : VoicePairs) {
        TConjugationRequest Request;
        std::uint8_t Person = 0;
        TTurkish::ResetRequest(Request, Person, false);
        Request.Passive = Pair.Passive;
        Request.Voice = Pair.Voice;
        do {
            const std::string Line = Shown(Turkish.Conjugate({}, Verb, Request, Person, false));
            std::string Form = Line;
            T_Language::PlainForm(Form);
            T_Language::RemoveDashes(Form);
            Row.Gloss = AnsiToUtf8(TTurkish::Gloss(Request));
            Row.Person = TTurkish::PersonGloss(Person);
            Row.Form = AnsiToUtf8(Form);
            Row.Markup = RenderMarkup(Line, TStyle::Tags);
            Emit(Row);
        } while (TTurkish::NextRequest(Request, Person));
    }
}

void WriteParadigmTsv(const std::string &Verb, std::ostream &Out)
{
    Out << "gloss\tperson\tform\tmarkup\n";
    WalkParadigm(Verb, [&Out](const TParadigmRow &Row) {
        Out << Row.Gloss << '\t' << Row.Person << '\t' << Row.Form << '\t' << Row.Markup << '\n';
    });
}

void WriteParadigmJson(const std::string &Verb, std::ostream &Out)
{
    // One object per line inside the array: still one JSON document, and line tools work.
    // ordered_json keeps the fields in the order of the TSV header; the one object is
    // refilled for every row.
    nlohmann::ordered_json Object{{"gloss", ""}, {"person", ""}, {"form", ""}, {"markup", ""}};
    const char *Separator = "[\n";
    WalkParadigm(Verb, [&](const TParadigmRow &Row) {
        Object["gloss"] = Row.Gloss;
        Object["person"] = Row.Person;
        Object["form"] = Row.Form;
        Object["markup"] = Row.Markup;
        Out << Separator << Object.dump();
        Separator = ",\n";
    });
    Out << "\n]\n";
}

} // namespace Cli
