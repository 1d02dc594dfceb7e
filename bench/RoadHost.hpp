#pragma once
// The host as a user has it for the roads beside the cutting list: the English deliverable loaded,
// its library loaded and its palette opened from the menu, a temporary folder for the pictures, and
// a project built in code.

#include "Host/PaletteUser.hpp"
#include "Host/ScriptedUser.hpp"
#include "HostApp/Application.hpp"
#include "HostApp/FreshFolder.hpp"
#include "ProjectBuilder.hpp"

namespace Bench {

class RoadHost {
public:
    RoadHost();
    RoadHost(const RoadHost&) = delete;
    RoadHost& operator=(const RoadHost&) = delete;

    Host::Application& App() { return host_; }
    Tests::ProjectBuilder& Project() { return project_; }
    Host::PaletteUser& Palette() { return palette_; }
    Host::ScriptedUser& User();

    // Clicks the palette's button, or chooses an item of its push menu, beside the label; throws
    // when there is none or the user's answers are not all taken.
    void Click(std::u16string_view label);
    void Choose(std::u16string_view label, short menuItem);

private:
    Host::FreshFolder temporary_{"tolvane-bench-temp-"};
    Host::Application host_;
    Tests::ProjectBuilder project_{host_};
    Host::PaletteUser palette_;
};

// Throws with the text unless done.
void Require(bool done, const char* what);

}  // namespace Bench
