/*
 * Plays the steps and judges the session by whether the journal's "unanswered" count grew, to
 * which leftover queued answers add one entry.
 */
#include "SessionPlayer.hpp"

#include <string>

#include "Host/Runtime.hpp"

namespace HostSim {

bool PlaySession(Host::Application& host, const std::vector<SessionStep>& steps,
                 const std::function<void()>& afterEachStep)
{
    auto& runtime = Host::Runtime::Get();
    // Entries made while the add-on loaded are already in this count, so they don't fail the
    // session.
    const std::size_t unansweredBefore = runtime.journal.TextsOf("unanswered").size();
    for (const SessionStep& step : steps) {
        step(host);
        afterEachStep();
    }
    if (const std::size_t left = runtime.user.Pending(); left > 0)
        runtime.journal.Record("unanswered", std::to_string(left) + " queued answer(s) never asked for");
    return runtime.journal.TextsOf("unanswered").size() == unansweredBefore;
}

}  // namespace HostSim
