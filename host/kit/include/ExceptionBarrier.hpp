#pragma once
// Where the host calls into the add-on (the exports, every callback the add-on registers, and the
// dialog manager's events on the add-on's palette), no C++ exception may unwind into the host's
// frames: it ends at the barrier, which reports it and answers the failure value of the call instead.

#include <exception>
#include <utility>

namespace AddOnKit {

// Shows the report of the exception being handled, escaped from the named entry, when the host is
// connected. Never throws.
void ReportEscapedException(const char* entry) noexcept;

// The body's answer, or failure when the body throws.
template <class Result, class Body>
Result Guarded(const char* entry, Result failure, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        ReportEscapedException(entry);
    }
    return failure;
}

}  // namespace AddOnKit
