#include "cli/app.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char *argv[])
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> Args(argv + 1, argv + argc);
    return Cli::RunCli(Args, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
}
