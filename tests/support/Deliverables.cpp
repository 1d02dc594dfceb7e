/*
 * Maps each build to the path its macro supplies, and takes the build's name from that file,
 * without folder or extension.
 */
#include "Deliverables.hpp"

#include <ostream>

namespace Tests {

std::filesystem::path DeliverablePath(Build build)
{
    switch (build) {
    case Build::English22:
        return TOLVANE_AC22_INT;
    case Build::Hungarian21:
        return TOLVANE_AC21_HUN;
    case Build::Hungarian20:
        return TOLVANE_AC20_HUN;
    }
    // Reached only by a value outside the enumerators.
    return {};
}

std::string BuildName(Build build) { return DeliverablePath(build).stem().string(); }

void PrintTo(Build build, std::ostream* out) { *out << BuildName(build); }

}  // namespace Tests
