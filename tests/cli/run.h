#pragma once
// Runs the command line in process and keeps what it wrote.

#include "cli/app.h"

#include <sstream>
#include <string>
#include <vector>

struct TRun {
    int Code = 0;
    std::string Out;
    std::string Err;
};

inline TRun RunTool(const std::vector<std::string> &Args, bool Terminal = false) {
    std::ostringstream Out;
    std::ostringstream Err;
    const int Code = Cli::RunCli(Args, Out, Err, Terminal);
    return {Code, Out.str(), Err.str()};
}
