#pragma once
// The state of the running host that its libraries share with the application: what was shown,
// what the scripted user answers, which services fail, and the clock.

#include "Host/Clock.hpp"
#include "Host/FaultSwitch.hpp"
#include "Host/Journal.hpp"
#include "Host/ScriptedUser.hpp"

namespace Host {

struct Runtime {
    Journal journal;
    ScriptedUser user{journal};
    FaultSwitch faults;
    Clock clock;

    static Runtime& Get();
    // Forgets everything: a new host session starts.
    void Reset();
};

}  // namespace Host
