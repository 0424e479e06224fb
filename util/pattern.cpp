#include "util/pattern.h"

#include "engine/text.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Util {

namespace {

// The matcher walks pattern and input by position and keeps one output buffer that it
// grows on the way down and cuts back on the way up. Whether the rest of a search can
// succeed depends only on the pattern position, the input position, the mode and the last
// output character (which "$" reads and whose absence means an empty output): the rest of
// the output never matters. A state that failed once therefore fails every time; the
// matcher remembers such states and does not search them again. It prunes only searches
// already known to fail, so it finds exactly the result that plain backtracking finds, in
// the same order, while the number of states it can visit is bounded by pattern length x
// input length x 4 modes x 257 last characters.
class Matcher {
public:
    Matcher(std::string out, std::string_view input, std::string_view pattern)
        : FOut(std::move(out)), FInput(input), FPattern(pattern) {}

    std::string Run(PatternMode mode) {
        if (Match(0, 0, mode) && !FOut.empty())
            return FOut;
        return {};
    }

private:
    std::string FOut;
    std::string_view FInput;
    std::string_view FPattern;
    std::unordered_set<std::uint64_t> FFailed;

    std::uint64_t StateKey(std::size_t pp, std::size_t ip, PatternMode mode) const {
        const std::uint64_t last = FOut.empty() ? 256u : static_cast<unsigned char>(FOut.back());
        return ((static_cast<std::uint64_t>(pp) * (FInput.size() + 1) + ip) * 4 +
                static_cast<std::uint64_t>(mode)) *
                   257 +
               last;
    }

    bool InputStartsWith(std::size_t ip, std::string_view x) const {
        return FInput.substr(ip).starts_with(x);
    }

    bool Match(std::size_t pp, std::size_t ip, PatternMode mode) {
        const std::uint64_t key = StateKey(pp, ip, mode);
        if (FFailed.contains(key))
            return false;
        const std::size_t outSize = FOut.size();
        if (Search(pp, ip, mode))
            return true;
        FOut.resize(outSize);
        FFailed.insert(key);
        return false;
    }

    bool Search(std::size_t pp, std::size_t ip, PatternMode mode) {
        if (pp == FPattern.size())
            return ip == FInput.size() && !FOut.empty();
        const char ch = FPattern[pp];
        switch (ch) {
        case '*':
            return Star(pp, ip, mode);
        case '+':
            return Match(pp + 1, ip, PatternMode::Insert);
        case '-':
            return Match(pp + 1, ip, PatternMode::Delete);
        case '=':
            return Match(pp + 1, ip, PatternMode::Keep);
        case '/':
            return Match(pp + 1, ip, PatternMode::Ensure);
        case '$':
            return Repeat(pp, ip, mode);
        case '{':
            return Class(pp, ip, mode);
        default:
            return Step(pp + 1, ip, mode, FPattern.substr(pp, 1));
        }
    }

    // "*": shortest run first; the run is copied to the output in every mode. Taking one
    // more character is the state (pp, ip + 1) with that character output; it is walked in
    // a loop rather than by recursion, so that a long word does not deepen the stack, and
    // its states are remembered as failed like those that Match enters.
    bool Star(std::size_t pp, std::size_t ip, PatternMode mode) {
        const std::size_t outSize = FOut.size();
        std::vector<std::uint64_t> visited;
        for (std::size_t next = ip;; ++next) {
            if (Match(pp + 1, next, mode))
                return true;
            if (next == FInput.size())
                break;
            FOut += FInput[next];
            const std::uint64_t key = StateKey(pp, next + 1, mode);
            if (FFailed.contains(key))
                break;
            visited.push_back(key);
        }
        FFailed.insert(visited.begin(), visited.end());
        FOut.resize(outSize);
        return false;
    }

    // "$": doubles the last output character when inserting, consumes it when deleting.
    bool Repeat(std::size_t pp, std::size_t ip, PatternMode mode) {
        if (mode == PatternMode::Keep || mode == PatternMode::Ensure)
            return false;
        if (FOut.empty())
            return Match(pp + 1, ip, mode);
        const char last = FOut.back();
        if (mode == PatternMode::Insert) {
            FOut += last;
            return Match(pp + 1, ip, mode);
        }
        if (ip < FInput.size() && FInput[ip] == last)
            return Match(pp + 1, ip + 1, mode);
        return false;
    }

    bool Class(std::size_t pp, std::size_t ip, PatternMode mode) {
        if (mode == PatternMode::Insert || ip == FInput.size())
            return false;
        const std::size_t close = FPattern.find('}', pp + 1);
        const std::size_t textEnd = close == std::string_view::npos ? FPattern.size() : close;
        const std::size_t rest = close == std::string_view::npos ? FPattern.size() : close + 1;
        std::string classText(FPattern.substr(pp + 1, textEnd - pp - 1));
        const std::size_t star = classText.find('*');
        if (star == std::string::npos) {
            const std::size_t n = ClassMatch(FInput.substr(ip), classText);
            return n != 0 && Step(rest, ip, mode, FInput.substr(ip, n));
        }
        // A repeated class: one or more characters, each matching alone, shortest run first.
        classText.erase(star, 1);
        for (std::size_t k = 1; ip + k <= FInput.size(); ++k) {
            if (ClassMatch(FInput.substr(ip + k - 1, 1), classText) == 0)
                return false;
            if (Step(rest, ip, mode, FInput.substr(ip, k)))
                return true;
        }
        return false;
    }

    // A literal or matched text x under the current mode; the output is as before when it
    // fails, so that a repeated class can try its next run.
    bool Step(std::size_t pp, std::size_t ip, PatternMode mode, std::string_view x) {
        const std::size_t outSize = FOut.size();
        if (TryStep(pp, ip, mode, x))
            return true;
        FOut.resize(outSize);
        return false;
    }

    bool TryStep(std::size_t pp, std::size_t ip, PatternMode mode, std::string_view x) {
        switch (mode) {
        case PatternMode::Insert:
            FOut += x;
            return Match(pp, ip, mode);
        case PatternMode::Delete:
            return InputStartsWith(ip, x) && Match(pp, ip + x.size(), mode);
        case PatternMode::Keep:
            if (!InputStartsWith(ip, x))
                return false;
            FOut += x;
            return Match(pp, ip + x.size(), mode);
        case PatternMode::Ensure:
            FOut += x;
            if (InputStartsWith(ip, x))
                return Match(pp, ip + x.size(), PatternMode::Keep);
            return Match(pp, ip, PatternMode::Insert);
        }
        return false;
    }
};

// The matcher recurses once per pattern element, so a pattern's length bounds the depth of
// its stack; real rules are a few dozen characters, and a longer one can only come from a
// damaged file.
constexpr std::size_t MaxPatternLength = 4096;

} // namespace

std::string MatchPattern(std::string out, std::string_view input, std::string_view pattern,
                         PatternMode mode) {
    if (pattern.size() > MaxPatternLength)
        return {};
    // A dictionary word may carry a note after two blanks and a slash; it is not matched.
    input = input.substr(0, input.find("  /"));
    return Matcher(std::move(out), input, pattern).Run(mode);
}

std::size_t ClassMatch(std::string_view input, std::string_view classText) {
    if (input.empty())
        return 0;
    if (classText.find('~') != std::string_view::npos)
        return classText.find(input.front()) == std::string_view::npos ? 1 : 0;
    if (classText.find('/') != std::string_view::npos) {
        std::size_t start = 0;
        while (start <= classText.size()) {
            const std::size_t slash = std::min(classText.find('/', start), classText.size());
            const std::string_view piece = classText.substr(start, slash - start);
            if (!piece.empty() && input.starts_with(piece))
                return piece.size();
            start = slash + 1;
        }
        return 0;
    }
    return classText.find(input.front()) == std::string_view::npos ? 0 : 1;
}

std::string ApplyRule(std::string_view word, std::string_view rule) {
    word = Text::Trim(word, Text::IsBlankOrControl);
    while (true) {
        const std::size_t colon = rule.find(':');
        const std::string_view alternative = rule.substr(0, colon);
        rule = colon == std::string_view::npos ? std::string_view{} : rule.substr(colon + 1);
        if (alternative.empty())
            return {};
        const std::string_view pattern = Text::Trim(alternative, Text::IsBlankOrControl);
        std::string result = MatchPattern({}, word, pattern, PatternMode::Keep);
        if (!result.empty())
            return result;
    }
}

} // namespace Util
