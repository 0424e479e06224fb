// The reverse-lookup search with the full English lookup dictionary, read from its source
// file so that the benchmark links only the lookup layer.

#include "engine/letters.h"
#include "lookup/reverse_lookup.h"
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

void Lookup(benchmark::State &State, const char *Utf8Form) {
    const std::string Form = Letters::FromUtf8(Utf8Form);
    if (EnglishDictionary().size() < 10000)
        State.SkipWithError("the English dictionary was not found");
    static const TLookupDictionary Stems(EnglishDictionary());
    std::size_t Hits = 0;
    for (auto _ : State)
        Hits = ReverseLookup(Form, Stems).Hits.size();
    State.counters["hits"] = static_cast<double>(Hits);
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

} // namespace
