#pragma once
// Standard input and output of tubiro-cli over the raw file descriptors, so that a failed
// write or read (a full disk, a closed or broken pipe, a directory as input) is noticed and
// reported instead of being lost behind exit status 0.

#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <vector>

namespace Cli {

// A buffered output stream buffer over a file descriptor. The first failed write is kept
// (Error() is its errno) and everything after it is dropped.
class TFdOutBuf : public std::streambuf {
public:
    explicit TFdOutBuf(int Fd);
    ~TFdOutBuf() override;
    TFdOutBuf(const TFdOutBuf &) = delete;
    TFdOutBuf &operator=(const TFdOutBuf &) = delete;

    int Error() const { return FError; }

protected:
    int_type overflow(int_type Ch) override;
    std::streamsize xsputn(const char *Data, std::streamsize Count) override;
    int sync() override;

private:
    void WriteAll(const char *Data, std::size_t Count);

    int FFd;
    int FError = 0;
    std::vector<char> FBuffer;
};

// A buffered input stream buffer over a file descriptor. A failed read ends the input and
// keeps its errno in Error(); the end of the input is no error.
class TFdInBuf : public std::streambuf {
public:
    explicit TFdInBuf(int Fd);

    int Error() const { return FError; }

protected:
    int_type underflow() override;

private:
    int FFd;
    int FError = 0;
    std::vector<char> FBuffer;
};

// The whole process: runs the command line with std::cin reading InFd and the output going
// to OutFd, then flushes and closes the output. A failed read or write turns the exit code
// into 1 and says so on Err, naming the stream and the system's reason.
int RunProcess(const std::vector<std::string> &Args, int InFd, int OutFd, std::ostream &Err,
               bool Terminal);

} // namespace Cli
