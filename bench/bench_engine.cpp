#include "engine/turkish.h"

#include <benchmark/benchmark.h>

namespace {

TConjugationRequest Finite(std::uint8_t Tense, std::uint8_t Modifier = 0, bool Question = false) {
    TConjugationRequest R;
    R.Tense = Tense;
    R.Modifier = Modifier;
    R.Question = Question ? 1 : 0;
    return R;
}

void ConjugateOne(benchmark::State &State, const char *Verb, TConjugationRequest Request,
                  std::uint8_t Person) {
    const TTurkish Turkish;
    const std::string Pronoun = "ben";
    const std::string V = Verb;
    for (auto _ : State)
        benchmark::DoNotOptimize(Turkish.Conjugate(Pronoun, V, Request, Person, false));
}

void PresentFirstSingular(benchmark::State &State) {
    ConjugateOne(State, "gelmek", Finite(4), 1);
}
BENCHMARK(PresentFirstSingular);

void PastReportedQuestion(benchmark::State &State) {
    ConjugateOne(State, "yapmak", Finite(1, 1, true), 4);
}
BENCHMARK(PastReportedQuestion);

void PassiveImpotentialFuture(benchmark::State &State) {
    TConjugationRequest R = Finite(5);
    R.Passive = 1;
    R.Voice = 3;
    ConjugateOne(State, "söylemek", R, 6);
}
BENCHMARK(PassiveImpotentialFuture);

// -(y)ken conjugates a whole finite form first and realises the suffix on top of it.
void KenOnPresent(benchmark::State &State) {
    TConjugationRequest R;
    R.Category = 3;
    R.GerundKind = 8;
    R.Tense = 4;
    ConjugateOne(State, "demek", R, 0);
}
BENCHMARK(KenOnPresent);

// The aorist looks the stem up in its lists of irregular one-syllable verbs.
void AoristMultiWord(benchmark::State &State) {
    ConjugateOne(State, "alışveriş yapmak", Finite(3), 1);
}
BENCHMARK(AoristMultiWord);

void NegativeAoristQuestion(benchmark::State &State) {
    TConjugationRequest R = Finite(3, 0, true);
    R.Voice = 1;
    ConjugateOne(State, "gelmek", R, 2);
}
BENCHMARK(NegativeAoristQuestion);

// Every combination of the request walk for the eight (Passive, Voice) pairs: what the
// paradigm command and the reverse lookup pay for one verb.
void WholeParadigm(benchmark::State &State) {
    const TTurkish Turkish;
    const std::string Verb = "gelmek";
    std::int64_t Forms = 0;
    for (auto _ : State) {
        TTurkish::ForEachForm([&](const TConjugationRequest &R, std::uint8_t Person) {
            benchmark::DoNotOptimize(Turkish.Conjugate({}, Verb, R, Person, false));
            ++Forms;
        });
    }
    State.SetItemsProcessed(Forms);
}
BENCHMARK(WholeParadigm)->Unit(benchmark::kMillisecond);

} // namespace
