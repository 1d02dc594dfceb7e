/*
 * Generates rebars from their serial numbers and delivers them in two forms: WriteProject as the
 * JSON text of a project file, ListedProject as a model in memory. Both take each rebar from
 * RebarAt, so one workload gives the same GUIDs, IDs, shapes and places in either form. Nothing is
 * random. A change to how a rebar is stored has to be made in RebarOf and in ListedProject alike,
 * or the two forms drift apart.
 */
#include "Workload.hpp"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "GS/Guid.hpp"
#include "Host/CodePage.hpp"
#include "HostApp/StandInScripts.hpp"
#include "Model/LibraryContainer.hpp"

namespace Bench {
namespace {

using nlohmann::json;

constexpr const char* kRebarPart = "{892B34DB-1939-48A5-B768-F748511F4F44}-{3C9E0A41-7D2B-4E18-A5F6-1B20C0DE0206}";
constexpr double kDiameters[] = {8.0, 10.0, 12.0, 16.0};

// Counts up from 0x1000 in the last twelve hex digits, so serial 0 ends in 000000001000, clear of
// the floor plan's 000000000001. The text has 36 characters and fits the buffer with its
// terminating zero.
std::string GuidOf(int serial)
{
    char text[40];
    std::snprintf(text, sizeof text, "7A3E1B20-0000-4000-8000-%012X", 0x1000 + serial);
    return text;
}

std::string IdOf(const Workload& workload, int rebar, int shape)
{
    switch (workload.ids) {
    case IdMode::FewPerShape:
        // Each shape owns three consecutive numbers and its rebars take them in turn: with 10
        // shapes, rebar 12 has shape 2 and gets 3 * 2 + 1 + 1 = 8, so "A8".
        return "A" + std::to_string(3 * shape + (rebar / workload.shapes) % 3 + 1);
    case IdMode::Empty:
        return "";
    case IdMode::AllOne:
        return "1";
    case IdMode::Distinct:
        return "R" + std::to_string(rebar + 1);
    }
    return "";
}

// One rebar of the workload. Shape lengths are sums of powers of two, so that every total is exact.
struct Rebar {
    std::string guid;
    int layer = 1;
    API_Coord position;
    double a = 1.0;
    double b = 1.0;
    std::string id;
    double diameter = 0.0;
    double first = 0.0;
    double second = 0.0;
};

Rebar RebarAt(const Workload& workload, int rebar)
{
    // The number of shapes must be above zero as soon as there is a rebar.
    const int shape = rebar % workload.shapes;
    const double diameter = kDiameters[shape % 4];
    // The two lengths together differ for each shape: shape 70 gets 1.0 + 0.25 * 6 = 2.5 and 0.5 +
    // 0.125 * 1 = 0.625, with diameter 12.
    const double first = 1.0 + 0.25 * (shape % 64);
    const double second = 0.5 + 0.125 * (shape / 64);
    return {GuidOf(rebar),
            workload.lockedLayer && rebar % 2 == 1 ? 2 : 1,
            {0.25 * (rebar % 200), 0.25 * (rebar / 200)},
            first + second,
            diameter / 1000.0,
            IdOf(workload, rebar, shape),
            diameter,
            first,
            second};
}

json RebarOf(const Rebar& rebar)
{
    return {{"type", 6},
            {"guid", rebar.guid},
            {"layer", rebar.layer},
            {"part", kRebarPart},
            {"position", {rebar.position.x, rebar.position.y}},
            {"a", rebar.a},
            {"b", rebar.b},
            {"parameters",
             {{"strIronID", rebar.id},
              {"ironType", {{2, 1, 2, rebar.diameter}}},
              {"ironData", {{rebar.first, rebar.second}}}}}};
}

}  // namespace

void WriteProject(const Workload& workload, const std::filesystem::path& file)
{
    json layers = {{{"index", 1}, {"name", "Layer 1"}, {"flags", 0}}};
    if (workload.lockedLayer)
        layers.push_back({{"index", 2}, {"name", "Rebars"}, {"flags", 2}});
    // Made an array from the start, so that a workload without rebars writes [] and not null.
    json elements = json::array();
    for (int rebar = 0; rebar < workload.rebars; ++rebar)
        elements.push_back(RebarOf(RebarAt(workload, rebar)));
    const json project = {
        {"layers", layers},
        {"stories", {{{"index", 0}, {"name", "Ground floor"}, {"level", 0.0}}}},
        {"databases", {{{"type", 1}, {"id", "7A3E1B20-0000-4000-8000-000000000001"}, {"name", "Floor plan"}}}},
        {"elements", elements}};
    // The temporary stream is closed at the end of this statement, before the function returns.
    std::ofstream(file) << project.dump();
}

Model::Project ListedProject(const Workload& workload, const std::filesystem::path& library)
{
    Model::Project project = Model::Project::Empty();
    if (workload.lockedLayer)
        project.layers.push_back({2, "Rebars", Model::kLayerLocked});
    project.libraries.push_back(Model::LoadLibraryContainer(library));
    project.elements.reserve(static_cast<std::size_t>(workload.rebars));
    for (int serial = 0; serial < workload.rebars; ++serial) {
        const Rebar rebar = RebarAt(workload, serial);
        Model::Element element;
        element.head = {API_ObjectID, GS::Guid::FromText(rebar.guid)->ToAPIGuid(), static_cast<Int16>(rebar.layer), 0, {}};
        element.database = project.currentDatabase;
        element.elementId = Host::FromUtf8(rebar.id);
        element.object.libraryPart = kRebarPart;
        element.object.position = rebar.position;
        element.object.a = rebar.a;
        element.object.b = rebar.b;
        element.object.parameters = {{"strIronID", Host::FromUtf8(rebar.id)},
                                     {"ironType", Model::NumberArray{1, 4, {2, 1, 2, rebar.diameter}}},
                                     {"ironData", Model::NumberArray{1, 2, {rebar.first, rebar.second}}}};
        // The workload's own values are set before this call and the script runs after it, so that
        // the script works on the completed list.
        project.CompleteParameters(element);
        if (Host::BarScript(element.object) != NoError)
            throw std::runtime_error("the rebar script failed");
        project.AddElement(std::move(element));
    }
    return project;
}

}  // namespace Bench
