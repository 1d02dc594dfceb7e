#pragma once
// The Create Beam road the fault sweeps walk: a host with the add-on, a beam's members selected, and
// the user creating the beam B1 through the palette.

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Host/PaletteUser.hpp"
#include "Host/Runtime.hpp"
#include "LinkedAddOn.hpp"
#include "MainRoad.hpp"
#include "ProjectBuilder.hpp"
#include "paletta/PaletteIdentity.hpp"

namespace Reliability {

constexpr Int16 kIdDialog = 32511;

// A host with the add-on loaded, four lying rebars and an upright stirrup selected on their layer,
// and a "Beams" layer for the new beam.
class BeamRoad {
public:
    BeamRoad() : palette(PaletteGuid().ToAPIGuid())
    {
        if (!host.Load(std::make_unique<Tests::LinkedAddOn>()))
            throw std::runtime_error("the add-on did not load");
        beams_ = project.AddLayer("Beams");
        for (Int32 k = 0; k < 4; ++k)
            members_.push_back(project.Place(Tests::Part::Rebar, {.at = {0.3 * (k % 2), 0.3 * (k / 2)}}));
        members_.push_back(project.Place(Tests::Part::Stirrup, {.parameters = {{"iPosition", 2.0}}}));
        project.Select(members_);
        builtElements_ = host.Project().elements.size();
    }

    // The menu opens the palette; Create in the Beam push menu names the beam B1 on the Beams layer
    // with its cutting list, and the user clicks its place and the list's.
    void Walk()
    {
        host.PickMenu(u"Load library / start toolbar");
        Host::ScriptedUser& user = Host::Runtime::Get().user;
        user.Queue(Host::DialogAnswer{kIdDialog,
                                      {{Host::DialogStep::Action::SetText, 4, u"B1", 0},
                                       {Host::DialogStep::Action::SetValue, 6, u"", beams_},
                                       {Host::DialogStep::Action::Click, 1, u"", 0}}});
        user.Queue(Host::PointAnswer{{}, API_Coord3D{10.0, 5.0, 0.0}});
        user.Queue(Host::PointAnswer{{}, API_Coord3D{20.0, 5.0, 0.0}});
        palette.ChooseLabelled(u"Beam", 1);
        user.DropAnswers();
    }

    // The elements the walk made, one line each, in a comparable order.
    std::vector<std::string> NewElements()
    {
        std::vector<std::string> lines = Reliability::DescribeElements(host.Project());
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(builtElements_));
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // Whether a line of a new element describes what the command makes whole: the beam with as
    // many rows in each of its member arrays, the cutting list with whole rows, or a copy of a member
    // as it now stands, moved.
    bool IsWhole(const std::string& made, const std::vector<std::string>& members) const
    {
        const std::string unplaced = std::regex_replace(made, Placement(), "");
        if (std::any_of(members.begin(), members.end(), [&](const std::string& member) {
                return std::regex_replace(member, Placement(), "") == unplaced;
            }))
            return true;
        const auto rowCounts = [&made](std::initializer_list<const char*> names) {
            std::set<std::string> counts;
            for (const char* name : names) {
                std::smatch rows;
                if (!std::regex_search(made, rows, std::regex(std::string("; ") + name + R"( \[(\d+)x)")))
                    return false;
                counts.insert(rows[1]);
            }
            return counts.size() == 1;
        };
        return rowCounts({"ironType", "ironData", "ironListingData", "ironExtraData", "ironPos", "ironRotate",
                          "ironMirrored", "ironID", "IronQualityData"}) ||
               rowCounts({"ironStringData", "ironType", "ironData", "ironListingData", "ironExtraData"});
    }

    const std::vector<API_Guid>& MemberGuids() const { return members_; }

    std::vector<std::string> Members()
    {
        std::vector<std::string> lines = Reliability::DescribeElements(host.Project());
        lines.resize(builtElements_);
        return lines;
    }

    Host::Application host;
    Tests::ProjectBuilder project{host};
    Host::PaletteUser palette;

private:
    static const std::regex& Placement()
    {
        static const std::regex placement(R"(, at \([^)]*\))");
        return placement;
    }

    Int16 beams_ = 0;
    std::vector<API_Guid> members_;
    std::size_t builtElements_ = 0;
};

}  // namespace Reliability
