/*
 * Runs work in a child process and brings its answer back over a pipe as one reply of fixed
 * length, so both sides know how many bytes to expect. The child fills a zeroed buffer, sends it
 * and ends; the parent reads it, waits for the child, and then copies the answer out or throws.
 * The answer crosses as raw bytes, so it must not point into the child's memory.
 */
#include "ForkedRun.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace Bench {
namespace {

// The reply is the answer followed by the failure's text, empty when the work went through.
constexpr std::size_t kFailureLength = 160;

bool WriteAll(int pipe, const char* bytes, std::size_t size)
{
    for (std::size_t written = 0; written < size;) {
        // write may take only part of the bytes, so the loop carries on from what has been sent.
        const ssize_t step = write(pipe, bytes + written, size - written);
        if (step <= 0)
            return false;
        written += static_cast<std::size_t>(step);
    }
    return true;
}

bool ReadAll(int pipe, char* bytes, std::size_t size)
{
    for (std::size_t read = 0; read < size;) {
        const ssize_t step = ::read(pipe, bytes + read, size - read);
        // A step of 0 means the other end closed before the reply was full, as when the child dies
        // early.
        if (step <= 0)
            return false;
        read += static_cast<std::size_t>(step);
    }
    return true;
}

[[noreturn]] void RunChild(int pipe, std::size_t size, const std::function<void(void*)>& work)
{
    std::vector<char> reply(size + kFailureLength, '\0');
    try {
        work(reply.data());
    } catch (const std::exception& error) {
        // At most 159 characters are copied, so the last byte keeps its zero and the text is
        // terminated. For a 48-byte answer the reply has 208 bytes and the text starts at byte 48.
        std::strncpy(reply.data() + size, error.what(), kFailureLength - 1);
    }
    const bool sent = WriteAll(pipe, reply.data(), reply.size());
    // No destructors: the process ends as a program's does, with what it left to the process end.
    _exit(sent ? 0 : 3);
}

}  // namespace

void RunForkedInto(void* answer, std::size_t size, const std::function<void(void*)>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("no pipe to a forked run");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("a forked run could not be started");
    if (child == 0) {
        close(ends[0]);
        RunChild(ends[1], size, work);
    }
    // The parent must drop its own copy of the write end: while that is open, the death of the
    // child would not show as the end of the data and the read would hang.
    close(ends[1]);
    std::vector<char> reply(size + kFailureLength, '\0');
    // Read before waiting: a child whose reply exceeds the pipe's capacity blocks until someone
    // reads, so waiting first could last for ever.
    const bool received = ReadAll(ends[0], reply.data(), reply.size());
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a forked run's process failed");
    if (reply[size] != '\0')
        throw std::runtime_error(reply.data() + size);
    // Reached only when the whole reply arrived, the child exited with 0 and no failure text came,
    // so a throw leaves the caller's answer untouched.
    std::memcpy(answer, reply.data(), size);
}

}  // namespace Bench
