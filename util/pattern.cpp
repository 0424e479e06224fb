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
// input length x 4 modes x 2 kinds x 257 last characters, and each state costs constant
// work besides its class test.
class Matcher {
public:
    Matcher(std::string out, std::string_view input, std::string_view pattern)
        : FOut(std::move(out)), FInput(input), FPattern(pattern),
          FFailedLast((pattern.size() + 1) * (input.size() + 1) * 8) {}

    std::string Run(PatternMode mode) {
        if (Match(0, 0, mode) && !FOut.empty())
            return FOut;
        return {};
    }

private:
    // A state of the search: the matcher at a pattern position (or, for a class run, inside
    // the repeated class that starts there) and an input position, in a mode, with the
    // last output character.
    enum class Kind : std::size_t { Match, ClassRun };
    struct State {
        std::size_t Slot;
        std::uint16_t Last;
    };

    std::string FOut;
    std::string_view FInput;
    std::string_view FPattern;
    // The failed states: for each position pair, mode and kind, the last output character
    // (plus one; 0 for none yet) of the first state there that failed, and the keys of the
    // rare further ones with another last character.
    std::vector<std::uint16_t> FFailedLast;
    std::unordered_set<std::uint64_t> FFailedMore;
    // The states that the loops of "*" and repeated classes walked, as a stack shared by the
    // nested loops: each marks them failed when it fails and pops them.
    std::vector<State> FVisited;

    State StateOf(std::size_t pp, std::size_t ip, PatternMode mode, Kind kind = Kind::Match) const {
        const std::uint16_t last =
            FOut.empty() ? 1
                         : static_cast<std::uint16_t>(static_cast<unsigned char>(FOut.back()) + 2);
        return {((pp * (FInput.size() + 1) + ip) * 4 + static_cast<std::size_t>(mode)) * 2 +
                    static_cast<std::size_t>(kind),
                last};
    }

    bool HasFailed(State state) const {
        const std::uint16_t first = FFailedLast[state.Slot];
        return first == state.Last ||
               (first != 0 && FFailedMore.contains(state.Slot * 258 + state.Last));
    }

    void SetFailed(State state) {
        std::uint16_t &first = FFailedLast[state.Slot];
        if (first == 0)
            first = state.Last;
        else if (first != state.Last)
            FFailedMore.insert(state.Slot * 258 + state.Last);
    }

    bool InputStartsWith(std::size_t ip, std::string_view x) const {
        return FInput.substr(ip).starts_with(x);
    }

    bool Match(std::size_t pp, std::size_t ip, PatternMode mode) {
        const State state = StateOf(pp, ip, mode);
        if (HasFailed(state))
            return false;
        const std::size_t outSize = FOut.size();
        if (Search(pp, ip, mode))
            return true;
        FOut.resize(outSize);
        SetFailed(state);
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
        const std::size_t mark = FVisited.size();
        for (std::size_t next = ip;; ++next) {
            if (Match(pp + 1, next, mode)) {
                FVisited.resize(mark);
                return true;
            }
            if (next == FInput.size())
                break;
            FOut += FInput[next];
            const State state = StateOf(pp, next + 1, mode);
            if (HasFailed(state))
                break;
            FVisited.push_back(state);
        }
        FailWalked(mark);
        FOut.resize(outSize);
        return false;
    }

    void FailWalked(std::size_t mark) {
        for (std::size_t i = mark; i < FVisited.size(); ++i)
            SetFailed(FVisited[i]);
        FVisited.resize(mark);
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
        const std::string_view classText = FPattern.substr(pp + 1, textEnd - pp - 1);
        const std::size_t star = classText.find('*');
        if (star == std::string_view::npos) {
            const std::size_t n = ClassMatch(FInput.substr(ip), classText);
            return n != 0 && Step(rest, ip, mode, FInput.substr(ip, n));
        }
        std::string repeated(classText);
        repeated.erase(star, 1);
        return ClassRun(pp, rest, ip, mode, repeated);
    }

    // A repeated class: one or more input characters, each matching alone, shortest run
    // first. The run is input, so it is always there to consume: it grows one character at
    // a time, output unless deleting, and an ensured run switches to keep mode. Like "*",
    // it is walked in a loop whose states (the run ending at each input position) are
    // remembered as failed.
    bool ClassRun(std::size_t pp, std::size_t rest, std::size_t ip, PatternMode mode,
                  std::string_view classText) {
        const PatternMode after = mode == PatternMode::Ensure ? PatternMode::Keep : mode;
        const std::size_t outSize = FOut.size();
        const std::size_t mark = FVisited.size();
        for (std::size_t next = ip; next < FInput.size(); ++next) {
            if (ClassMatch(FInput.substr(next, 1), classText) == 0)
                break;
            if (mode != PatternMode::Delete)
                FOut += FInput[next];
            const State state = StateOf(pp, next + 1, mode, Kind::ClassRun);
            if (HasFailed(state))
                break;
            FVisited.push_back(state);
            if (Match(rest, next + 1, after)) {
                FVisited.resize(mark);
                return true;
            }
        }
        FailWalked(mark);
        FOut.resize(outSize);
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

constexpr std::size_t MaxPatternLength = 256;
constexpr std::size_t MaxInputLength = 256;

} // namespace

std::string MatchPattern(std::string out, std::string_view input, std::string_view pattern,
                         PatternMode mode) {
    // A dictionary word may carry a note after two blanks and a slash; it is not matched.
    input = input.substr(0, input.find("  /"));
    if (pattern.size() > MaxPatternLength || input.size() > MaxInputLength)
        return {};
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
