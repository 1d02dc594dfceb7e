#pragma once
// A host call that must not be left undone (a release, a relock, a close, a switch back) is tried
// once more when the host refuses it.

#include "api/Types.hpp"

// Runs the call and, when the host refuses it and the call is still needed, runs it once more.
// Answers the last answer.
template <class Call, class StillNeeded>
GSErrCode RetryOnce(Call&& call, StillNeeded&& stillNeeded)
{
    const GSErrCode first = call();
    if (first == NoError || !stillNeeded())
        return first;
    return call();
}

template <class Call>
GSErrCode RetryOnce(Call&& call)
{
    return RetryOnce(call, [] { return true; });
}
