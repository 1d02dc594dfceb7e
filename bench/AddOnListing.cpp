/*
 * Times one scripted cutting-list run in a forked process and hands its figures back. RunAddOn
 * forks, Run brackets the host's life with the clock, and Play drives the host as a user would,
 * queueing each answer before the click that uses it and throwing at the first step that fails.
 * The heap figures are differences between readings, so the order of the readings, the project's
 * loading and the peak's reset in Play matters.
 */
#include "AddOnListing.hpp"

#include <chrono>
#include <stdexcept>
#include <variant>
#include <vector>

#include "ForkedRun.hpp"
#include "HeapCounter.hpp"
#include "Host/PaletteUser.hpp"
#include "Host/Runtime.hpp"
#include "HostApp/Application.hpp"
#include "Model/ProjectFile.hpp"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Int16 kLockedLayersDialog = 32510;
constexpr short kYes = 1;
constexpr API_Coord3D kNewListClick{60.0, 5.0, 0.0};
constexpr std::string_view kListMainGuid = "{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}";

// What the run's process hands back.
struct Figures {
    double seconds = 0.0;
    double exitSeconds = 0.0;
    long hostCalls = 0;
    std::size_t projectBytes = 0;
    std::size_t parameterBytes = 0;
    std::size_t runPeakBytes = 0;
};

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

API_Guid NewList(const Model::Project& project)
{
    // Searched from the back, so a project that already holds cutting lists yields the last one in
    // element order, not an earlier one.
    for (auto element = project.elements.rbegin(); element != project.elements.rend(); ++element) {
        if (element->object.libraryPart.starts_with(kListMainGuid))
            return element->head.guid;
    }
    throw std::runtime_error("the run placed no cutting list");
}

// The bytes of a parameter as data: its name's characters, then 8 for a number and 2 for a text
// unit, for each of an array's cells.
std::size_t DataBytes(const Model::Parameter& parameter)
{
    const auto units = [](const std::vector<std::u16string>& texts) {
        std::size_t count = 0;
        for (const std::u16string& text : texts)
            count += text.size();
        return count;
    };
    // A number named "len" counts 3 + 8 = 11 bytes, a text of 5 units under that name 3 + 10 = 13,
    // and an array of 4 numbers 3 + 32 = 35. Whatever is none of the first three kinds is read as
    // a text array, so a new kind of value needs its own branch.
    std::size_t bytes = parameter.name.size();
    if (std::holds_alternative<double>(parameter.value))
        bytes += sizeof(double);
    else if (const auto* text = std::get_if<std::u16string>(&parameter.value))
        bytes += text->size() * sizeof(char16_t);
    else if (const auto* numbers = std::get_if<Model::NumberArray>(&parameter.value))
        bytes += numbers->values.size() * sizeof(double);
    else
        bytes += units(std::get<Model::TextArray>(parameter.value).values) * sizeof(char16_t);
    return bytes;
}

std::size_t ParameterDataBytes(const Model::Project& project)
{
    std::size_t bytes = 0;
    for (const Model::Element& element : project.elements) {
        for (const Model::Parameter& parameter : element.object.parameters)
            bytes += DataBytes(parameter);
    }
    return bytes;
}

// From the add-on's loading to the export, on a started host.
Figures Play(Host::Application& host, const std::filesystem::path& addOn, const std::filesystem::path& project,
             bool lockedLayer, const std::filesystem::path& exportFile, bool countHeap)
{
    Figures figures;
    Require(host.Load(addOn), "the add-on did not load");
    Host::ScriptedUser& user = Host::Runtime::Get().user;
    // Read once the add-on is loaded, so that what the host and the add-on hold by then stays out
    // of the project's share.
    const std::size_t heldBefore = HeapBytes();

    host.SetProject(Model::LoadProject(project));
    Require(host.PickMenu(u"Load library / start toolbar"), "no library menu");
    // The menu command has run by now, so what it left on the heap counts towards the project.
    figures.projectBytes = HeapBytes() - heldBefore;
    // The walk over all parameters is made only for a counted run, and before the peak is reset
    // and the calls are counted.
    if (countHeap)
        figures.parameterBytes = ParameterDataBytes(host.Project());
    // The peak and the call count both start here, after the loading, so that they cover only the
    // run and the export.
    ResetHeapPeak();
    const int callsBefore = Host::Runtime::Get().faults.CallCount();

    Require(!host.AddOn().modelessWindows.empty(), "no palette");
    Host::PaletteUser palette(host.AddOn().modelessWindows.front().guid);
    // Queued only for a locked layer: an answer that no dialog asks for would still be pending at
    // the end and fail the run.
    if (lockedLayer)
        user.Queue(Host::DialogAnswer{kLockedLayersDialog, {{Host::DialogStep::Action::Click, kYes, u"", 0}}});
    user.Queue(Host::PointAnswer{{}, kNewListClick});
    Require(palette.ClickLabelled(u"Cutting List"), "no cutting-list button");
    host.Select({NewList(host.Project())});
    user.Queue(Host::FileAnswer{exportFile});
    Require(palette.ClickLabelled(u"Export"), "no export button");
    figures.hostCalls = Host::Runtime::Get().faults.CallCount() - callsBefore;
    // With 100 bytes held before, a project of 500 and a peak of 900, the run's own share is 300.
    figures.runPeakBytes = HeapPeak() - heldBefore - figures.projectBytes;
    Require(user.Pending() == 0, "an answer was left over");
    return figures;
}

Figures Run(const std::filesystem::path& addOn, const std::filesystem::path& project, bool lockedLayer,
            const std::filesystem::path& exportFile, bool countHeap)
{
    CountHeap(countHeap);
    const Clock::time_point start = Clock::now();
    Figures figures;
    Clock::time_point exit;
    {
        Host::Application host;
        figures = Play(host, addOn, project, lockedLayer, exportFile, countHeap);
        // Taken before the release, while the end is taken after this block has destroyed the
        // host, so exitSeconds covers both the release and the destructor.
        exit = Clock::now();
        host.ReleaseAtExit();
    }
    const Clock::time_point end = Clock::now();
    CountHeap(false);
    figures.seconds = std::chrono::duration<double>(end - start).count();
    figures.exitSeconds = std::chrono::duration<double>(end - exit).count();
    return figures;
}

}  // namespace

AddOnRun RunAddOn(const std::filesystem::path& addOn, const std::filesystem::path& project, bool lockedLayer,
                  const std::filesystem::path& exportFile, bool countHeap)
{
    // The fork copies this process's memory, so the captured references hold in the child too.
    // Figures comes back as raw bytes, so it must keep to plain values, without strings or
    // pointers.
    const Figures figures = RunForked<Figures>([&] { return Run(addOn, project, lockedLayer, exportFile, countHeap); });
    return {figures.seconds, figures.exitSeconds, figures.hostCalls, figures.projectBytes, figures.parameterBytes,
            figures.runPeakBytes};
}

}  // namespace Bench
