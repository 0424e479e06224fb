// The model sentences of one form and the RTF document of a whole conjugation table: the
// two pieces of Util that run on every refresh of the main window.

#include "engine/turkish.h"
#include "util/rtf.h"
#include "util/sentences.h"

#include <benchmark/benchmark.h>

namespace {

Util::RuleData EnglishRules() {
    return Util::ReadRuleData(
        "[Rules]\r\n"
        "theme=inf past part ing s\r\n"
        "past=*{~aeiouy}{aeiouy}{bdfglmnprst}+$ed:*{~aeiou}-y+ied:*e+d:*+ed\r\n"
        "part=<past>*\r\n"
        "ing=*{~aeiouy}{aeiouy}{bdfglmnprst}+$ing:*{~e}e-e+ing:*+ing\r\n"
        "s=*{s/x/z/ch/sh}+es:*{~aeiou}-y+ies:*+s\r\n"
        "default_inf=write\r\ndefault_past=wrote\r\ndefault_part=written\r\n"
        "default_ing=writing\r\ndefault_s=writes\r\n"
        "[Substitute]\r\n"
        "{sg3}{pres}\"am\" \"is\"\r\n"
        "{~passive}{pl1}\"i\" \"we\"\r\n"
        "{passive}\"am writing\" \"am being written\"\r\n"
        "[Irregular]\r\n"
        "come came come coming comes\r\n"
        "[Dictionary]\r\n"
        "bekle=wait,expect,look_forward_to\r\n");
}

void BuildExamplesOfThreeEntries(benchmark::State &state) {
    const Util::RuleData data = EnglishRules();
    TConjugationRequest request;
    request.Tense = 4;
    for (auto _ : state) {
        Util::Examples examples =
            Util::BuildExamples("I am writing a letter", "beklemek", request, 3, data);
        benchmark::DoNotOptimize(examples);
    }
}
BENCHMARK(BuildExamplesOfThreeEntries);

// A tense label and six person lines, each with its example line, as the window shows them.
std::string SevenLineTable() {
    const TTurkish turkish;
    TConjugationRequest request;
    request.Tense = 4;
    request.Voice = 1;
    request.Question = 1;
    const char *pronouns[] = {"ben", "sen", "o", "biz", "siz", "onlar"};
    std::string markup = "\x15Present tense \x03(-iyor)\x0E\n";
    for (std::uint8_t person = 1; person <= 6; ++person) {
        markup += turkish.Conjugate(pronouns[person - 1], "gelmek", request, person, false);
        markup += "\x0E\n\x1B   Am I not waiting? Are you not coming?\x0E\n";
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
