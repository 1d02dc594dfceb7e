#include "AddOnListing.hpp"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>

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

void Require(bool done, const char* what)
{
    if (!done)
        throw std::runtime_error(what);
}

API_Guid NewList(const Model::Project& project)
{
    for (auto element = project.elements.rbegin(); element != project.elements.rend(); ++element) {
        if (element->object.libraryPart.starts_with(kListMainGuid))
            return element->head.guid;
    }
    throw std::runtime_error("the run placed no cutting list");
}

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace

AddOnRun RunAddOn(const std::filesystem::path& addOn, const std::filesystem::path& project, bool lockedLayer,
                  const std::filesystem::path& exportFile, bool countHeap)
{
    Host::Application host;
    Require(host.Load(addOn), "the add-on did not load");
    Host::ScriptedUser& user = Host::Runtime::Get().user;
    CountHeap(countHeap);
    const std::size_t heldBefore = HeapBytes();

    const Clock::time_point start = Clock::now();
    host.SetProject(Model::LoadProject(project));
    Require(host.PickMenu(u"Load library / start toolbar"), "no library menu");
    AddOnRun run;
    run.projectBytes = HeapBytes() - heldBefore;
    ResetHeapPeak();
    const int callsBefore = Host::Runtime::Get().faults.CallCount();

    Require(!host.AddOn().modelessWindows.empty(), "no palette");
    Host::PaletteUser palette(host.AddOn().modelessWindows.front().guid);
    if (lockedLayer)
        user.Queue(Host::DialogAnswer{kLockedLayersDialog, {{Host::DialogStep::Action::Click, kYes, u"", 0}}});
    user.Queue(Host::PointAnswer{{}, kNewListClick});
    Require(palette.ClickLabelled(u"Cutting List"), "no cutting-list button");
    host.Select({NewList(host.Project())});
    user.Queue(Host::FileAnswer{exportFile});
    Require(palette.ClickLabelled(u"Export"), "no export button");
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();

    run.hostCalls = Host::Runtime::Get().faults.CallCount() - callsBefore;
    run.runPeakBytes = HeapPeak() - heldBefore - run.projectBytes;
    CountHeap(false);
    Require(user.Pending() == 0, "an answer was left over");
    run.exported = FileBytes(exportFile);
    return run;
}

}  // namespace Bench
