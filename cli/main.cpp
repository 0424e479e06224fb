/*
 * Process entry point: it passes the arguments, the standard descriptors and whether stdout is a
 * terminal to Cli::RunProcess.
 */
#include "cli/stdio.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char *argv[]) {
    // argv + 1 drops the program name, as RunProcess expects.
    const std::vector<std::string> Args(argv + 1, argv + argc);
    return Cli::RunProcess(Args, STDIN_FILENO, STDOUT_FILENO, std::cerr,
                           isatty(STDOUT_FILENO) == 1);
}
