#pragma once
// The host's clock: waits advance it without sleeping.

#include "GS/Definitions.hpp"

namespace Host {

class Clock {
public:
    UInt64 NowMs() const { return nowMs_; }
    void Advance(UInt32 milliseconds) { nowMs_ += milliseconds; }

private:
    UInt64 nowMs_ = 0;
};

}  // namespace Host
