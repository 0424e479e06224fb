// Making the sound of a form with the Turkish voice, as a speaker button does before playing.
#include "speech/syllables.h"
#include "speech/voice.h"

#include <benchmark/benchmark.h>

#include <variant>

namespace {

const char *const Forms[] = {"geliyorum", "geliyor musunuz", "gelemeyecekmi\xFEsiniz"};

void SpeakForm(benchmark::State &State) {
    const auto Words = Speech::Syllables(Forms[State.range(0)]);
    const auto Pace = State.range(1) ? Speech::TPace::Slow : Speech::TPace::Normal;
    for (auto _ : State) {
        auto Sound = Speech::Speak(Words, Pace);
        if (!std::holds_alternative<Speech::TSound>(Sound)) {
            State.SkipWithError(std::get<std::string>(Sound).c_str());
            return;
        }
        benchmark::DoNotOptimize(Sound);
    }
}
BENCHMARK(SpeakForm)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
