#include "cli/paradigm.h"

#include "cli/codepage.h"
#include "cli/render.h"
#include "engine/turkish.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Cli {

namespace {

struct TVoicePair {
    std::uint8_t Passive;
    std::uint8_t Voice;
};
constexpr std::array<TVoicePair, 8> VoicePairs{{
    {0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3},
}};

std::string Shown(std::string Text)
{
    std::replace(Text.begin(), Text.end(), '_', ' ');
    return Text;
}

} // namespace

std::vector<TParadigmRow> Paradigm(const std::string &Verb)
{
    const TTurkish Turkish;
    std::vector<TParadigmRow> Rows;
    Rows.reserve(859 * VoicePairs.size());
    for (const TVoicePair &Pair : VoicePairs) {
        TConjugationRequest Request;
        std::uint8_t Person = 0;
        TTurkish::ResetRequest(Request, Person, false);
        Request.Passive = Pair.Passive;
        Request.Voice = Pair.Voice;
        do {
            const std::string Line = Turkish.Conjugate({}, Verb, Request, Person, false);
            std::string Form = Line;
            T_Language::PlainForm(Form);
            T_Language::RemoveDashes(Form);
            Rows.push_back({AnsiToUtf8(TTurkish::Gloss(Request)),
                            TTurkish::PersonGloss(Person), AnsiToUtf8(Shown(Form)),
                            RenderMarkup(Shown(Line), TStyle::Tags)});
        } while (TTurkish::NextRequest(Request, Person));
    }
    return Rows;
}

std::string ParadigmTsv(const std::vector<TParadigmRow> &Rows)
{
    std::string Out = "gloss\tperson\tform\tmarkup\n";
    for (const TParadigmRow &Row : Rows)
        Out += Row.Gloss + '\t' + Row.Person + '\t' + Row.Form + '\t' + Row.Markup + '\n';
    return Out;
}

std::string ParadigmJson(const std::vector<TParadigmRow> &Rows)
{
    auto Array = nlohmann::json::array();
    for (const TParadigmRow &Row : Rows)
        Array.push_back({{"gloss", Row.Gloss},
                         {"person", Row.Person},
                         {"form", Row.Form},
                         {"markup", Row.Markup}});
    return Array.dump() + '\n';
}

} // namespace Cli
