// The model sentences of one form and the RTF document of a whole conjugation table: the
// two pieces of Util that run on every refresh of the main window.

#include "engine/letters.h"
#include "engine/turkish.h"
#include "util/rtf.h"
#include "util/sections.h"
#include "util/sentences.h"
#include "util/utf8.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A data text of a built-in language as the program reads it: code page 1254, CR LF.
std::string LanguageText(const char *code, const char *file) {
    const auto source =
        std::filesystem::path(TUBIRO_SOURCE_DIR) / "resources" / "lang" / code / file;
    std::ifstream in(source, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text;
    for (char ch : Letters::FromUtf8(bytes.str())) {
        if (ch == '\n')
            text += '\r';
        text += ch;
    }
    return text;
}

// The template of a form in a translations text, found as the window finds it.
std::string TemplateOf(std::string_view translations, const TConjugationRequest &request,
                       std::uint8_t person) {
    const std::size_t at = translations.find('[' + TTurkish::Gloss(request) + ']');
    if (at == std::string_view::npos)
        return {};
    std::string_view section = translations.substr(at, translations.find('[', at + 1) - at);
    const std::size_t match = section.find(TTurkish::PersonGloss(person) + '=');
    if (match == std::string_view::npos)
        return {};
    section.remove_prefix(match + 1);
    const std::size_t eol = section.find("\r\n");
    if (eol == std::string_view::npos)
        return {};
    section.remove_prefix(eol + 2);
    std::string_view line = section.substr(0, section.find("\r\n"));
    if (line.find('=') != std::string_view::npos)
        return {};
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ')
        line.remove_prefix(1);
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ')
        line.remove_suffix(1);
    return std::string(line);
}

struct Form {
    std::string Template;
    TConjugationRequest Request;
    std::uint8_t Person;
};

// Every form of the request walk in its four voices, active and passive, that has a
// template; and every 40th verb of the dictionary, with the model verb.
struct LanguageMix {
    Util::RuleData Data;
    std::vector<Form> Forms;
    std::vector<std::string> Verbs;
};

LanguageMix Mix(const char *code) {
    LanguageMix mix{Util::ReadRuleData(LanguageText(code, "dictionary.txt")), {}, {"yaz"}};
    const std::string translations = LanguageText(code, "translations.txt");
    TTurkish::ForEachForm([&](const TConjugationRequest &request, std::uint8_t person) {
        std::string text = TemplateOf(translations, request, person);
        if (!text.empty())
            mix.Forms.push_back({std::move(text), request, person});
    });
    std::string_view rest = mix.Data.Dictionary;
    for (std::size_t line = 0; !rest.empty(); ++line) {
        const std::size_t eol = rest.find("\r\n");
        const std::string_view text = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 2);
        const std::size_t equals = text.find('=');
        if (line % 40 == 1 && equals != std::string_view::npos)
            mix.Verbs.emplace_back(text.substr(0, equals));
    }
    return mix;
}

// One model sentence (all entries of the verb's dictionary value) per iteration, walking
// the verbs and the forms at different strides so that every verb meets many forms.
void BuildExamplesOfRealData(benchmark::State &state, const char *code) {
    const LanguageMix mix = Mix(code);
    if (mix.Forms.size() < 100 || mix.Verbs.size() < 20) {
        state.SkipWithError("the language data was not found");
        return;
    }
    std::size_t form = 0;
    std::size_t verb = 0;
    for (auto _ : state) {
        const Form &f = mix.Forms[form];
        Util::Examples examples =
            Util::BuildExamples(f.Template, mix.Verbs[verb] + "mek", f.Request, f.Person, mix.Data);
        benchmark::DoNotOptimize(examples);
        form = (form + 7) % mix.Forms.size();
        verb = (verb + 1) % mix.Verbs.size();
    }
    state.counters["forms"] = static_cast<double>(mix.Forms.size());
    state.counters["verbs"] = static_cast<double>(mix.Verbs.size());
}
BENCHMARK_CAPTURE(BuildExamplesOfRealData, en, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildExamplesOfRealData, de, "de")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildExamplesOfRealData, fr, "fr")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildExamplesOfRealData, nl, "nl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildExamplesOfRealData, sv, "sv")->Unit(benchmark::kMicrosecond);

// A tense label and six person lines, each with its example line, as the window shows them
// (UTF-8 markup).
std::string SevenLineTable() {
    const TTurkish turkish;
    TConjugationRequest request;
    request.Tense = 4;
    request.Voice = 1;
    request.Question = 1;
    const char *pronouns[] = {"ben", "sen", "o", "biz", "siz", "onlar"};
    std::string markup = "\x15Present tense \x03(-iyor)\x0E\n";
    for (std::uint8_t person = 1; person <= 6; ++person) {
        markup += Util::AnsiToUtf8(
            turkish.Conjugate(pronouns[person - 1], "gelmek", request, person, false));
        markup += "\x0E\n\x1B\tAm I not waiting? Are you not coming?\x0E\n";
    }
    return markup;
}

void MarkupToRtfOfATable(benchmark::State &state) {
    const std::string markup = SevenLineTable();
    for (auto _ : state) {
        std::string rtf = Util::MarkupToRtf(markup, Util::ConjugationCodes,
                                            Util::ConjugationColours, "Arial", 162);
        benchmark::DoNotOptimize(rtf);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * markup.size()));
}
BENCHMARK(MarkupToRtfOfATable);

} // namespace
