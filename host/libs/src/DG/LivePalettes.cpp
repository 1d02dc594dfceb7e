#include "LivePalettes.hpp"

namespace DG {

std::vector<Palette*>& LivePalettes()
{
    // Never destroyed: a palette an add-on still holds at exit unregisters itself after the host's statics are gone.
    static auto* live = new std::vector<Palette*>;
    return *live;
}

}  // namespace DG
