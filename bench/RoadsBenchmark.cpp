// The roads beside the cutting list, each through the host and the palette as a user takes it and
// against its straight program in the same run, over several sizes: a wall side cut by its windows,
// beams created one after the other (and one beam on a plan of many rebars), and the picker's rows
// with their pictures (on an empty plan and on one of many rebars). Reported: the road's time in
// milliseconds, its ratio to the straight program, and its growth exponent over the sizes.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Growth.hpp"
#include "Host/Runtime.hpp"
#include "RoadHost.hpp"
#include "StraightRoads.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using Tests::Part;

constexpr Int16 kIdDialog = 32511;
constexpr Int16 kPicker = 32512;
constexpr Int16 kLayersAlert = 32520;
constexpr short kCreate = 1;
constexpr short kEdit = 2;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::u16string Numbered(const char16_t* prefix, int number)
{
    const std::string digits = std::to_string(number);
    return prefix + std::u16string(digits.begin(), digits.end());
}

// Four single rebars lying at the corners of a 0.3 m square and an upright stirrup.
std::vector<API_Guid> PlaceBeamMembers(Tests::ProjectBuilder& project, API_Coord corner)
{
    std::vector<API_Guid> members;
    for (const API_Coord offset : {API_Coord{0.0, 0.0}, {0.3, 0.0}, {0.0, 0.3}, {0.3, 0.3}})
        members.push_back(project.Place(Part::Rebar, {.at = {corner.x + offset.x, corner.y + offset.y},
                                                      .parameters = {{"iPosition", 1.0},
                                                                     {"ironData", Model::NumberArray{1, 1, {3.0}}}}}));
    members.push_back(project.Place(Part::Stirrup, {.at = corner, .parameters = {{"iPosition", 2.0}}}));
    return members;
}

// Rebars on a square grid a metre apart, far from where the roads work.
void PlacePlanRebars(Tests::ProjectBuilder& project, int rebars)
{
    const int side = static_cast<int>(std::ceil(std::sqrt(rebars)));
    for (int k = 0; k < rebars; ++k)
        project.Place(Part::Rebar, {.at = {1000.0 + k % side, static_cast<double>(k / side)}, .id = Numbered(u"P", k % 50)});
}

// The user creates a beam of the members from the palette, with the ID, without a cutting list;
// answers the time it took.
double CreateBeam(Bench::RoadHost& road, const std::vector<API_Guid>& members, const std::u16string& id,
                  API_Coord at)
{
    road.Project().Select(members);
    using Action = Host::DialogStep::Action;
    road.User().Queue(Host::DialogAnswer{
        kIdDialog, {{Action::SetValue, 7, {}, 0}, {Action::SetText, 4, id, 0}, {Action::Click, 1, {}, 0}}});
    road.User().Queue(Host::PointAnswer{{}, API_Coord3D{at.x, at.y, 0.0}});
    const Clock::time_point start = Clock::now();
    road.Choose(u"Beam", kCreate);
    return SecondsSince(start);
}

void Report(benchmark::State& state, double addOnSeconds, double straightSeconds)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms"] = 1e3 * addOnSeconds / runs;
    state.counters["straight_ms"] = 1e3 * straightSeconds / runs;
    state.counters["ratio"] = addOnSeconds / straightSeconds;
}

// The same, with the growth of the road's time over its sizes.
void Report(benchmark::State& state, const std::string& road, double size, double addOnSeconds,
            double straightSeconds)
{
    Report(state, addOnSeconds, straightSeconds);
    state.counters["growth"] =
        Bench::GrowthExponent(road, size, addOnSeconds / static_cast<double>(state.iterations()));
}

void WallOpenings(benchmark::State& state, int windows)
{
    double addOn = 0.0;
    double straight = 0.0;
    try {
        for (auto _ : state) {
            Bench::RoadHost road;
            const double length = windows + 1.0;
            const API_Guid wall = road.Project().AddWall({.begin = {0.0, 0.0}, .end = {length, 0.0}});
            for (int k = 0; k < windows; ++k)
                road.Project().AddOpening(API_WindowID, wall,
                                          {.position = 1.0 + k, .sill = 1.0, .width = 0.5, .height = 1.0});
            road.Project().Select({wall});
            road.User().Queue(Host::ObjectSettingsAnswer{});
            road.User().Queue(Host::PointAnswer{{}, API_Coord3D{1.0, 1.0, 0.0}});
            road.User().Queue(Host::DialogAnswer{kLayersAlert, {{Host::DialogStep::Action::Click, 1, {}, 0}}});
            Clock::time_point start = Clock::now();
            road.Click(u"Wall");
            const double seconds = SecondsSince(start);
            start = Clock::now();
            const std::size_t vertices = Bench::StraightWallSide(road.App().Project(), wall);
            straight += SecondsSince(start);
            const auto rows = std::get<Model::NumberArray>(
                road.Project().ValueOf(road.App().Project().elements.back().head.guid, "et_coords")).rows;
            if (static_cast<std::size_t>(rows) != vertices + windows + 1) {
                state.SkipWithError("the wall's outline is not the straight program's");
                break;
            }
            state.SetIterationTime(seconds);
            addOn += seconds;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    Report(state, "WallOpenings", windows, addOn, straight);
}

void BeamsInARow(benchmark::State& state, int beams)
{
    double addOn = 0.0;
    double straight = 0.0;
    try {
        for (auto _ : state) {
            Bench::RoadHost road;
            std::vector<std::vector<API_Guid>> groups;
            double seconds = 0.0;
            for (int b = 0; b < beams; ++b) {
                const API_Coord corner{10.0 * b, 0.0};
                groups.push_back(PlaceBeamMembers(road.Project(), corner));
                seconds += CreateBeam(road, groups.back(), Numbered(u"B", b + 1), {corner.x, 5.0});
            }
            const std::string beamPart = road.Project().LibraryPartOf(Part::Beam).uniqueId;
            const Clock::time_point start = Clock::now();
            Bench::StraightBeams(road.App().Project(), groups, beamPart);
            straight += SecondsSince(start);
            state.SetIterationTime(seconds);
            addOn += seconds;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    Report(state, "BeamsInARow", beams, addOn, straight);
}

void BeamOnAPlan(benchmark::State& state, int planRebars)
{
    double addOn = 0.0;
    double straight = 0.0;
    try {
        Bench::RoadHost road;
        PlacePlanRebars(road.Project(), planRebars);
        const std::string beamPart = road.Project().LibraryPartOf(Part::Beam).uniqueId;
        // The plan is opened as the host opens a project, which builds the host's index of it then;
        // the first command after it is timed on its own, as the cost of the first beam.
        Host::Application& host = road.App();
        const Clock::time_point opened = Clock::now();
        host.SetProject(std::move(host.Project()));
        state.counters["open_index_ms"] = 1e3 * SecondsSince(opened);
        int beam = 0;
        const API_Coord first{0.0, 0.0};
        state.counters["first_ms"] = 1e3 * CreateBeam(road, PlaceBeamMembers(road.Project(), first), u"B0", {0.0, 5.0});
        for (auto _ : state) {
            const API_Coord corner{10.0 * ++beam, 0.0};
            const std::vector<API_Guid> members = PlaceBeamMembers(road.Project(), corner);
            const double seconds = CreateBeam(road, members, Numbered(u"B", beam), {corner.x, 5.0});
            // The straight program works on a project of its own holding the members, so that the
            // host's is left to the road.
            Model::Project side = Model::Project::Empty();
            for (const API_Guid& member : members)
                side.AddElement(*road.App().Project().FindElement(member));
            const Clock::time_point start = Clock::now();
            Bench::StraightBeams(side, {members}, beamPart);
            straight += SecondsSince(start);
            state.SetIterationTime(seconds);
            addOn += seconds;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    Report(state, addOn, straight);  // the same road on two plans: no growth of its own
}

void PickerRows(benchmark::State& state, int rows, int planRebars)
{
    double addOn = 0.0;
    double straight = 0.0;
    try {
        Bench::RoadHost road;
        PlacePlanRebars(road.Project(), planRebars);
        std::vector<API_Guid> beams;
        for (int k = 0; k < rows; ++k)
            beams.push_back(road.Project().Place(
                Part::Beam, {.at = {0.0, 5.0 * k}, .a = 2.0, .b = 1.0, .id = Numbered(u"B", k + 1)}));
        const std::vector<API_Guid> members = PlaceBeamMembers(road.Project(), {-100.0, 0.0});
        const Host::FreshFolder pictures("tolvane-bench-pictures-");
        for (auto _ : state) {
            road.Project().Select(members);
            road.User().Queue(Host::DialogAnswer{kPicker, {{Host::DialogStep::Action::Click, 2, {}, 0}}});
            Clock::time_point start = Clock::now();
            road.Choose(u"Beam", kEdit);
            const double seconds = SecondsSince(start);
            start = Clock::now();
            Bench::StraightPictures(road.App().Project(), beams, pictures.Path());
            straight += SecondsSince(start);
            state.SetIterationTime(seconds);
            addOn += seconds;
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    Report(state, planRebars == 0 ? "PickerRows" : "PickerRowsOnAPlan", rows, addOn, straight);
}

template <class Run>
void Register(const std::string& name, Run run, int iterations)
{
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

const bool kRegistered = [] {
    for (const int windows : {100, 300, 1000})
        Register("WallOpenings/" + std::to_string(windows) + " windows",
                 [windows](benchmark::State& state) { WallOpenings(state, windows); }, 1);
    for (const int beams : {10, 100, 500})
        Register("BeamsInARow/" + std::to_string(beams) + " beams",
                 [beams](benchmark::State& state) { BeamsInARow(state, beams); }, 1);
    for (const int rebars : {0, 100000})
        Register("BeamOnAPlan/" + std::to_string(rebars) + " rebars",
                 [rebars](benchmark::State& state) { BeamOnAPlan(state, rebars); }, 5);
    for (const int rows : {10, 100, 500})
        Register("PickerRows/" + std::to_string(rows) + " rows",
                 [rows](benchmark::State& state) { PickerRows(state, rows, 0); }, 1);
    Register("PickerRows/100 rows on 100000 rebars", [](benchmark::State& state) { PickerRows(state, 100, 100000); },
             1);
    return true;
}();

}  // namespace
