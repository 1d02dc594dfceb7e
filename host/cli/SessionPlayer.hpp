#pragma once
// Plays a session's steps in order.

#include <functional>
#include <vector>

#include "HostApp/Application.hpp"
#include "SessionFile.hpp"

namespace HostSim {

// Plays every step; answers whether the session went as written: no interaction the add-on raised
// was left unanswered, no action missed what it named, and no queued answer was left over.
bool PlaySession(Host::Application& host, const std::vector<SessionStep>& steps,
                 const std::function<void()>& afterEachStep);

}  // namespace HostSim
