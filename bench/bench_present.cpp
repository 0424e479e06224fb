// The verb sheet: every form of a verb with its model sentences, built and written out.

#include "present/sheet.h"
#include "present/sheetformats.h"

#include <benchmark/benchmark.h>

namespace {

const Present::TSheetTexts &Texts() {
    static const Present::TSheetTexts T =
        Present::SheetTexts([](std::string_view Key) { return std::string(Key); });
    return T;
}

// Arg: the built-in language of the sentences (0 English, 4 German).
void BuildWholeSheet(benchmark::State &State) {
    const Present::TLanguageData Language =
        Present::TLanguageData::BuiltIn(static_cast<std::uint8_t>(State.range(0)));
    for (auto _ : State)
        benchmark::DoNotOptimize(Present::BuildSheet({"gel", &Language}, Texts()));
}
BENCHMARK(BuildWholeSheet)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

void WriteSheetHtml(benchmark::State &State) {
    const Present::TLanguageData Language = Present::TLanguageData::BuiltIn(0);
    const Present::TSheet Sheet = Present::BuildSheet({"gel", &Language}, Texts());
    for (auto _ : State)
        benchmark::DoNotOptimize(Present::SheetHtml(Sheet, {}));
}
BENCHMARK(WriteSheetHtml)->Unit(benchmark::kMillisecond);

} // namespace
