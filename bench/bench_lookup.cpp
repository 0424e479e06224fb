// The reverse-lookup search, the standard variants and the spelling suggestions with the full
// English lookup dictionary, read from its source file so that the benchmark links only the lookup
// layer.

#include "engine/letters.h"
#include "lookup/reverse_lookup.h"
#include "lookup/spelling.h"
#include "lookup/variants.h"
#include "util/sections.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const std::string &EnglishDictionary() {
    static const std::string Dictionary = [] {
        const auto Source = std::filesystem::path(TUBIRO_SOURCE_DIR) / "resources" / "lang" / "en" /
                            "dictionary.txt";
        std::ifstream File(Source);
        std::stringstream Bytes;
        Bytes << File.rdbuf();
        std::string Text;
        for (char c : Letters::FromUtf8(Bytes.str())) {
            if (c == '\n')
                Text += '\r';
            Text += c;
        }
        Util::StripComments(Text);
        return Util::GetSection(Text, "Dictionary");
    }();
    return Dictionary;
}

// The hashed stems of the English dictionary, built once for every benchmark.
const TLookupDictionary &EnglishStems() {
    static const TLookupDictionary Stems(EnglishDictionary());
    return Stems;
}

// Search(form, stems) returns the hits, counted.
template <typename F> void Run(benchmark::State &State, const char *Utf8Form, F Search) {
    const std::string Form = Letters::FromUtf8(Utf8Form);
    if (EnglishDictionary().size() < 10000)
        State.SkipWithError("the English dictionary was not found");
    const TLookupDictionary &Stems = EnglishStems();
    std::size_t Hits = 0;
    for (auto _ : State)
        Hits = Search(Form, Stems).size();
    State.counters["hits"] = static_cast<double>(Hits);
}

void Lookup(benchmark::State &State, const char *Utf8Form) {
    Run(State, Utf8Form, [](const std::string &Form, const TLookupDictionary &Stems) {
        return ReverseLookup(Form, Stems).Hits;
    });
}

void Variants(benchmark::State &State, const char *Utf8Form) {
    Run(State, Utf8Form, FindVariants);
}

void Spelling(benchmark::State &State, const char *Utf8Form) {
    Run(State, Utf8Form, FindSpellings);
}

// What a program pays once before its first lookup: hashing the dictionary's stems.
void HashDictionary(benchmark::State &State) {
    const std::string &Dictionary = EnglishDictionary();
    for (auto _ : State)
        benchmark::DoNotOptimize(TLookupDictionary(Dictionary));
}
BENCHMARK(HashDictionary)->Unit(benchmark::kMillisecond);

// Both passes over every split: the worst case for a form of its length.
BENCHMARK_CAPTURE(Lookup, NoHit20Letters, "tabırgonelküzyanşepo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, Longest56Letters,
                  "tabırgonelküzyanşepotabırgonelküzyanşepotabırgonelküzyan")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, NoHit9Letters, "tabırgone")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, Ordinary, "geliyorum")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, OrdinaryLong, "gelemiyorduk")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, Question, "yapıyor musun?")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Lookup, SecondPass, "pırıldıyordu")->Unit(benchmark::kMicrosecond);

// One lookup per rewrite; an ordinary form has none or one.
BENCHMARK_CAPTURE(Variants, PluralCopula, "yapmalılardı")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Variants, NoRewrite, "geliyorum")->Unit(benchmark::kMicrosecond);

// Every form of each candidate stem, generated once.
BENCHMARK_CAPTURE(Spelling, AsciiLetters, "gorecegim")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spelling, BrokenRule, "yapmışdı")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spelling, NoStem20Letters, "tabırgonelküzyanşepo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Spelling, Long56Letters,
                  "gidiyormusunuzdurlarmisinizmiymisgidiyormusunuzdurlarmis")
    ->Unit(benchmark::kMillisecond);

} // namespace
