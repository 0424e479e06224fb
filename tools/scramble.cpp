// tubiro-scramble: converts a UTF-8 language-data source into the scrambled UTF-16 text
// resource that the program embeds.

#include "scramble_text.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>

// Takes an input path that must exist and an output path, and returns 1 with a message on standard
// error when reading, converting or writing fails; otherwise it returns 0.
int main(int argc, char **argv) {
    CLI::App app{"Converts a UTF-8 text into a scrambled UTF-16 resource (CR LF line ends)"};
    std::string input;
    std::string output;
    app.add_option("input", input, "UTF-8 source text")->required()->check(CLI::ExistingFile);
    app.add_option("output", output, "resource file to write")->required();
    CLI11_PARSE(app, argc, argv);

    // Binary mode passes the bytes to the converter unchanged, CR LF pairs included, because the
    // converter handles line ends itself.
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::cerr << input << ": cannot read\n";
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string resource;
    try {
        // The text is converted first and then scrambled. An invalid UTF-8 sequence throws, and
        // the message names its line.
        resource = Scramble(Utf8ToResourceText(text));
    } catch (const std::exception &error) {
        std::cerr << input << ": " << error.what() << '\n';
        return 1;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out.write(resource.data(), static_cast<std::streamsize>(resource.size()));
    // Closing before the check also catches a failure that only shows when the buffered bytes are
    // flushed.
    out.close();
    if (!out) {
        std::cerr << output << ": cannot write\n";
        return 1;
    }
    return 0;
}
