// The whole process around the command line: output that cannot be written and input that
// cannot be read are failures with a message, never a silent exit status 0.

#include "cli/app.h"
#include "cli/stdio.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

struct TResult {
    int Code = 0;
    std::string Err;
};

TResult RunWith(const std::vector<std::string> &Args, int InFd, int OutFd) {
    std::ostringstream Err;
    const int Code = Cli::RunProcess(Args, InFd, OutFd, Err, false);
    return {Code, Err.str()};
}

TEST(Process, FullDeviceIsAFailureNamingTheCause) {
    const int Full = open("/dev/full", O_WRONLY);
    ASSERT_GE(Full, 0);
    const TResult r = RunWith({"paradigm", "gelmek"}, STDIN_FILENO, Full);
    EXPECT_EQ(r.Code, Cli::ExitRefused);
    EXPECT_EQ(r.Err, "tubiro-cli: cannot write standard output: No space left on device\n");
}

TEST(Process, ClosedOrBrokenOutputIsAFailure) {
    {
        SCOPED_TRACE("output closed");
        int Pipe[2];
        ASSERT_EQ(pipe(Pipe), 0);
        close(Pipe[1]); // the number now names no open file
        const TResult r = RunWith({"conjugate", "gelmek"}, STDIN_FILENO, Pipe[1]);
        close(Pipe[0]);
        EXPECT_EQ(r.Code, Cli::ExitRefused);
        EXPECT_NE(r.Err.find("cannot write standard output: Bad file descriptor"),
                  std::string::npos)
            << r.Err;
    }
    {
        SCOPED_TRACE("reader gone, SIGPIPE ignored");
        const auto Old = std::signal(SIGPIPE, SIG_IGN);
        int Pipe[2];
        ASSERT_EQ(pipe(Pipe), 0);
        close(Pipe[0]);
        const TResult r = RunWith({"paradigm", "gelmek"}, STDIN_FILENO, Pipe[1]);
        std::signal(SIGPIPE, Old);
        EXPECT_EQ(r.Code, Cli::ExitRefused);
        EXPECT_NE(r.Err.find("cannot write standard output: Broken pipe"), std::string::npos)
            << r.Err;
    }
}

TEST(Process, UnreadableInputIsAFailure) {
    const int Directory = open("/", O_RDONLY | O_DIRECTORY);
    ASSERT_GE(Directory, 0);
    const int Null = open("/dev/null", O_WRONLY);
    const TResult r = RunWith({"analyse", "-"}, Directory, Null);
    close(Directory);
    EXPECT_EQ(r.Code, Cli::ExitRefused);
    EXPECT_EQ(r.Err, "tubiro-cli: cannot read standard input: Is a directory\n");
}

TEST(Process, OutputThatFitsIsWrittenWhole) {
    int Pipe[2];
    ASSERT_EQ(pipe(Pipe), 0);
    const TResult r = RunWith({"conjugate", "gelmek", "--tense", "past"}, STDIN_FILENO, Pipe[1]);
    EXPECT_EQ(r.Code, 0) << r.Err;
    std::string Written(4096, '\0');
    const ssize_t n = read(Pipe[0], Written.data(), Written.size());
    close(Pipe[0]);
    ASSERT_GT(n, 0);
    Written.resize(static_cast<std::size_t>(n));
    EXPECT_NE(Written.find("ben geldim"), std::string::npos) << Written;
}

} // namespace
