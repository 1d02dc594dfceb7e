/*
 * Brings a host to the point where palette commands can be given, and turns each step that fails
 * into an exception. Answers a command will ask for are queued before Click or Choose, which then
 * check that none is left.
 */
#include "RoadHost.hpp"

#include <stdexcept>

#include "Host/Runtime.hpp"

namespace Bench {
namespace {

API_Guid OpenedPalette(Host::Application& host)
{
    Require(host.Load(TOLVANE_AC22_INT), "the add-on did not load");
    Require(host.PickMenu(u"Load library / start toolbar"), "no library menu");
    Require(!host.AddOn().modelessWindows.empty(), "no palette");
    return host.AddOn().modelessWindows.front().guid;
}

}  // namespace

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

// The palette is declared after the host, so OpenedPalette gets a host that is already built.
RoadHost::RoadHost() : palette_(OpenedPalette(host_)) { host_.temporaryFolder = temporary_.Path(); }

Host::ScriptedUser& RoadHost::User() { return Host::Runtime::Get().user; }

void RoadHost::Click(std::u16string_view label)
{
    Require(palette_.ClickLabelled(label), "no such button");
    Require(User().Pending() == 0, "an answer was left over");
}

void RoadHost::Choose(std::u16string_view label, short menuItem)
{
    Require(palette_.ChooseLabelled(label, menuItem), "no such push menu");
    Require(User().Pending() == 0, "an answer was left over");
}

}  // namespace Bench
