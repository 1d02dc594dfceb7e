#pragma once
// The slab and wall road as a user walks it: the menu opens the palette, the Slab button puts one
// mesh layer on a slab with a hole, the Wall button two layers on a wall with a window and a door
// (one on each side), then the user moves the wall and deletes the slab, which the add-on's element
// observer follows. The user may cancel one of the road's settings dialogs or side picks.

#include <optional>
#include <string>
#include <vector>

#include "Host/PaletteUser.hpp"
#include "HostApp/Application.hpp"
#include "ProjectBuilder.hpp"

namespace Reliability {

class SlabWallRoad {
public:
    SlabWallRoad();

    // The interactions of the walk the user can cancel: its settings dialogs and side picks.
    static constexpr int kCancellableAnswers = 5;
    // The walk; with cancelAt, the user cancels that cancellable answer (from 1) instead. Each step
    // has only its own answers queued; what a step did not take is dropped after it.
    void Walk(std::optional<int> cancelAt = std::nullopt);

    // Every element in placement order, one line each: an object as the listing road describes it,
    // a host with its shape, the number of its links and whether it is observed.
    std::vector<std::string> Elements();
    // What does not hold together: an object no host links to (but for the deleted slab's, which a
    // host failing in the deletion's event leaves behind), a link to an element that is gone, an
    // object without its outline.
    std::vector<std::string> BrokenLinks();
    std::vector<std::string> Reports() const;
    // Whether a report is one of the add-on's messages (string list 130).
    bool IsAddOnMessage(const std::string& report);

    Host::Application host;
    Tests::ProjectBuilder project{host};
    Host::PaletteUser palette;
    API_Guid slab;
    API_Guid wall;

private:
    std::vector<API_Guid> leftBySlab_;  // the objects the slab carried when the user deleted it
};

}  // namespace Reliability
