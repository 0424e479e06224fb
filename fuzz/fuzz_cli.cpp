// The command-line tool as a user drives it: the input is the arguments, separated by zero
// bytes, then two zero bytes and what standard input holds. A first argument of one digit
// 0-4 stands for a sub-command (conjugate, paradigm, analyse, verbs, rules); any other is
// passed as it is. Any command line and any input gets an exit code and a message, never a
// crash or a hang.

#include "cli/app.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Keeps one execution short: a few arguments and a few lines of queries.
constexpr std::size_t MaxInput = 4096;
constexpr std::size_t MaxArgs = 12;
// A whole paradigm is thousands of forms (about half a second a verb with the sanitizers), so
// paradigm runs only with --gloss choosing a few steps, on a few verbs.
constexpr std::ptrdiff_t MaxParadigmLines = 4;

constexpr std::array<std::string_view, 5> Commands{"conjugate", "paradigm", "analyse", "verbs",
                                                   "rules"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size > MaxInput)
        return -1;
    std::string_view Input(reinterpret_cast<const char *>(data), size);
    const std::size_t Split = Input.find(std::string_view("\0\0", 2));
    const std::string_view ArgText = Input.substr(0, Split);
    const std::string_view InText =
        Split == std::string_view::npos ? std::string_view{} : Input.substr(Split + 2);

    std::vector<std::string> Args;
    std::size_t Start = 0;
    while (Start <= ArgText.size() && !ArgText.empty()) {
        const std::size_t End = std::min(ArgText.find('\0', Start), ArgText.size());
        Args.emplace_back(ArgText.substr(Start, End - Start));
        Start = End + 1;
    }
    if (Args.size() > MaxArgs)
        return -1;
    // A path argument (rules reads a dictionary file) must not reach devices or the file
    // system outside the working folder.
    for (const std::string &Arg : Args)
        if (Arg.find('/') != std::string::npos)
            return -1;
    if (!Args.empty() && Args[0].size() == 1 && Args[0][0] >= '0' && Args[0][0] <= '4')
        Args[0] = Commands[static_cast<std::size_t>(Args[0][0] - '0')];
    const auto Has = [&Args](std::string_view Word) {
        return std::find(Args.begin(), Args.end(), Word) != Args.end();
    };
    if (Has("paradigm") && (!Has("--gloss") || Args.size() > 6 ||
                            std::count(InText.begin(), InText.end(), '\n') > MaxParadigmLines))
        return -1;

    std::istringstream In{std::string(InText)};
    std::streambuf *const OldIn = std::cin.rdbuf(In.rdbuf());
    std::ostringstream Out;
    std::ostringstream Err;
    Cli::RunCli(Args, Out, Err, false);
    std::cin.rdbuf(OldIn);
    std::cin.clear();
    return 0;
}
