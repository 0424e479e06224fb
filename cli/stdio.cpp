/*
 * Routes the tool's standard input and output through stream buffers that call read and write
 * directly, each with a 64 KiB buffer and a first errno that sticks. RunProcess puts the input
 * buffer under std::cin and an ostream over the output buffer for the length of RunCli, then
 * restores std::cin, flushes, closes the output and turns a recorded read or write error into a
 * message and a nonzero code. Failures may only surface at the last flush, so Error() is read
 * after pubsync.
 */
#include "cli/stdio.h"

#include "cli/app.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <ostream>
#include <unistd.h>

namespace Cli {

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

} // namespace

TFdOutBuf::TFdOutBuf(int Fd) : FFd(Fd), FBuffer(BufferSize) {
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
}

TFdOutBuf::~TFdOutBuf() {
    // Flushes what is still buffered, but the result is lost here; callers that need the error
    // call pubsync and Error() first, as RunProcess does.
    sync();
}

void TFdOutBuf::WriteAll(const char *Data, std::size_t Count) {
    // The loop also ends once FError is set, so every later call writes nothing: after the first
    // failure all output is dropped.
    while (Count > 0 && FError == 0) {
        const ssize_t Written = ::write(FFd, Data, Count);
        if (Written < 0) {
            // EINTR is retried; any other errno is kept, and the loop condition then ends the
            // loop.
            if (errno != EINTR)
                FError = errno;
            continue;
        }
        if (Written == 0) { // no progress and no reason: treat as a full device
            FError = ENOSPC;
            break;
        }
        // A partial write advances and tries again: of 70000 bytes, 65536 written leaves 4464 for
        // the next pass.
        Data += Written;
        Count -= static_cast<std::size_t>(Written);
    }
}

int TFdOutBuf::sync() {
    // The put area is reset even when the write failed, so the buffered bytes are discarded rather
    // than kept for another attempt.
    WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
    return FError == 0 ? 0 : -1;
}

// Called when the buffer is full (or with eof on a flush); sync empties it first so that Ch always
// has room.
TFdOutBuf::int_type TFdOutBuf::overflow(int_type Ch) {
    if (sync() != 0)
        return traits_type::eof();
    if (!traits_type::eq_int_type(Ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(Ch);
        pbump(1);
    }
    // not_eof gives success a non-eof value even when Ch itself was eof.
    return traits_type::not_eof(Ch);
}

// A small write is only copied into the buffer; a larger one flushes the buffer first, to keep the
// order, and goes to the descriptor unbuffered. Returning 0 makes the ostream set badbit.
std::streamsize TFdOutBuf::xsputn(const char *Data, std::streamsize Count) {
    if (FError != 0)
        return 0;
    const auto Room = epptr() - pptr();
    if (Count <= Room) {
        std::memcpy(pptr(), Data, static_cast<std::size_t>(Count));
        pbump(static_cast<int>(Count));
        return Count;
    }
    if (sync() != 0)
        return 0;
    WriteAll(Data, static_cast<std::size_t>(Count));
    return FError == 0 ? Count : 0;
}

// An empty get area, so the first read from the stream calls underflow.
TFdInBuf::TFdInBuf(int Fd) : FFd(Fd), FBuffer(BufferSize) {
    setg(FBuffer.data(), FBuffer.data(), FBuffer.data());
}

TFdInBuf::int_type TFdInBuf::underflow() {
    if (FError != 0)
        return traits_type::eof();
    while (true) {
        // Each refill overwrites the whole buffer; nothing before gptr is kept, so there is no
        // putback beyond the current block.
        const ssize_t Read = ::read(FFd, FBuffer.data(), FBuffer.size());
        if (Read < 0 && errno == EINTR)
            continue;
        if (Read < 0)
            FError = errno;
        // A read of 0 is the end of input and sets no error; a failed read has kept its errno just
        // above.
        if (Read <= 0)
            return traits_type::eof();
        setg(FBuffer.data(), FBuffer.data(), FBuffer.data() + Read);
        return traits_type::to_int_type(FBuffer[0]);
    }
}

int RunProcess(const std::vector<std::string> &Args, int InFd, int OutFd, std::ostream &Err,
               bool Terminal) {
    TFdInBuf InBuf(InFd);
    TFdOutBuf OutBuf(OutFd);
    std::ostream Out(&OutBuf);
    // std::cin reads InFd only while RunCli runs; the old buffer must be back before InBuf is
    // destroyed at the end of this function.
    std::streambuf *const OldIn = std::cin.rdbuf(&InBuf);
    int Code = RunCli(Args, Out, Err, Terminal);
    std::cin.rdbuf(OldIn);
    // RunCli's reading may have left eof or fail set on std::cin.
    std::cin.clear();

    // Writes the rest of the buffer, so Error() below also covers the last block.
    OutBuf.pubsync();
    int WriteError = OutBuf.Error();
    // Closing reports what a file system kept back until then (a full disk over NFS).
    if (WriteError == 0 && ::close(OutFd) != 0 && errno != EINTR)
        WriteError = errno;
    if (InBuf.Error() != 0) {
        Err << "tubiro-cli: cannot read standard input: " << std::strerror(InBuf.Error()) << '\n';
        // A code that is already nonzero is kept; only a success becomes ExitRefused.
        Code = Code == 0 ? ExitRefused : Code;
    }
    if (WriteError != 0) {
        Err << "tubiro-cli: cannot write standard output: " << std::strerror(WriteError) << '\n';
        Code = Code == 0 ? ExitRefused : Code;
    }
    return Code;
}

} // namespace Cli
