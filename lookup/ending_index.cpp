#include "lookup/ending_index.h"

#include <algorithm>

namespace EndingIndex {

namespace Data {
// Written at build time by make_ending_index: Count endings, sorted, one after another in
// Texts; the i-th is Texts[TextStart[i] .. TextStart[i + 1]) and its walk numbers are
// Forms[FormStart[i] .. FormStart[i + 1]).
extern const std::uint32_t Count;
extern const char Texts[];
extern const std::uint32_t TextStart[];
extern const std::uint32_t FormStart[];
extern const std::uint16_t Forms[];
} // namespace Data

std::size_t EndingCount() {
    return Data::Count;
}

std::string_view EndingText(std::size_t i) {
    return {Data::Texts + Data::TextStart[i], Data::TextStart[i + 1] - Data::TextStart[i]};
}

std::span<const std::uint16_t> EndingForms(std::size_t i) {
    return {Data::Forms + Data::FormStart[i], Data::FormStart[i + 1] - Data::FormStart[i]};
}

std::span<const std::uint16_t> FormsEndingIn(std::string_view Ending) {
    const auto Text = [](std::uint32_t i) { return EndingText(i); };
    // The endings are sorted as std::string sorts them, by unsigned bytes; so is string_view.
    std::uint32_t Low = 0, High = Data::Count;
    while (Low < High) {
        const std::uint32_t Middle = Low + (High - Low) / 2;
        if (Text(Middle) < Ending)
            Low = Middle + 1;
        else
            High = Middle;
    }
    if (Low == Data::Count || Text(Low) != Ending)
        return {};
    return EndingForms(Low);
}

} // namespace EndingIndex
