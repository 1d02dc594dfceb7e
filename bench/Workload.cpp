#include "Workload.hpp"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Bench {
namespace {

using nlohmann::json;

constexpr const char* kRebarPart = "{892B34DB-1939-48A5-B768-F748511F4F44}-{3C9E0A41-7D2B-4E18-A5F6-1B20C0DE0206}";
constexpr double kDiameters[] = {8.0, 10.0, 12.0, 16.0};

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

// Shape lengths that are sums of powers of two, so that every total is exact.
json RebarOf(const Workload& workload, int rebar, int layer)
{
    const int shape = rebar % workload.shapes;
    const double diameter = kDiameters[shape % 4];
    const double first = 1.0 + 0.25 * (shape % 64);
    const double second = 0.5 + 0.125 * (shape / 64);
    return {{"type", 6},
            {"guid", GuidOf(rebar)},
            {"layer", layer},
            {"part", kRebarPart},
            {"position", {0.25 * (rebar % 200), 0.25 * (rebar / 200)}},
            {"a", first + second},
            {"b", diameter / 1000.0},
            {"parameters",
             {{"strIronID", IdOf(workload, rebar, shape)},
              {"ironType", {{2, 1, 2, diameter}}},
              {"ironData", {{first, second}}}}}};
}

}  // namespace

void WriteProject(const Workload& workload, const std::filesystem::path& file)
{
    json layers = {{{"index", 1}, {"name", "Layer 1"}, {"flags", 0}}};
    if (workload.lockedLayer)
        layers.push_back({{"index", 2}, {"name", "Rebars"}, {"flags", 2}});
    json elements = json::array();
    for (int rebar = 0; rebar < workload.rebars; ++rebar)
        elements.push_back(RebarOf(workload, rebar, workload.lockedLayer && rebar % 2 == 1 ? 2 : 1));
    const json project = {
        {"layers", layers},
        {"stories", {{{"index", 0}, {"name", "Ground floor"}, {"level", 0.0}}}},
        {"databases", {{{"type", 1}, {"id", "7A3E1B20-0000-4000-8000-000000000001"}, {"name", "Floor plan"}}}},
        {"elements", elements}};
    std::ofstream(file) << project.dump();
}

}  // namespace Bench
