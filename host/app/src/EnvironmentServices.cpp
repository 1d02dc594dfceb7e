// The services addressed by a four-character code: the environment and the element tool.

#include <algorithm>

#include "Host/MainWindow.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"
#include "api/View.hpp"

namespace Host {
namespace {

// The story settings: the range of the project's story indexes and the current story.
GSErrCode GetStoryInfo(const Model::Project& project, void* storyInfo)
{
    auto* info = static_cast<API_StoryInfo*>(storyInfo);
    if (info == nullptr)
        return APIERR_BADPARS;
    *info = {};
    // For an empty list both iterators are the end and must not be followed, hence the test below.
    // Stories with the indexes 2, -1 and 0 give -1 and 2, whatever their order in the list.
    const auto [lowest, highest] =
        std::minmax_element(project.stories.begin(), project.stories.end(),
                            [](const Model::Story& a, const Model::Story& b) { return a.index < b.index; });
    if (lowest != project.stories.end())
        *info = {lowest->index, highest->index, project.currentStory};
    else
        info->actStory = project.currentStory;
    return NoError;
}

// A special folder of the host: only the temporary folder (API_TemporaryFolderID) is known.
GSErrCode GetSpecialFolder(const Application& host, const void* folderId, void* location)
{
    const auto* id = static_cast<const API_SpecFolderID*>(folderId);
    auto* folder = static_cast<IO::Location*>(location);
    if (id == nullptr || folder == nullptr)
        return APIERR_BADPARS;
    // An unknown folder ID and a temporary folder that is not set give the same APIERR_GENERAL,
    // and the caller's location is left as it was.
    if (*id != API_TemporaryFolderID || !host.temporaryFolder)
        return APIERR_GENERAL;
    *folder = IO::Location(*host.temporaryFolder);
    return NoError;
}

// The code decides what the untyped pointers must be: hWND writes an HWND through par1 and ISSG a
// bool, while GSPF reads a folder ID from par1 and writes the location to par2. Nothing here can
// check the type, so a wrong pair of code and pointer would write over other memory.
GSErrCode Environment(UInt64 context, API_ServiceCode code, void* par1, void* par2, void*)
{
    if (const GSErrCode error = EnterService("ACAPI_Environment", context))
        return error;
    Application& host = Application::Current();
    switch (code) {
    case EnvCode::hWND:
        if (par1 == nullptr)
            return APIERR_BADPARS;
        *static_cast<HWND*>(par1) = MainWindow();
        return NoError;
    case EnvCode::ISSG:
        if (par1 == nullptr)
            return APIERR_BADPARS;
        *static_cast<bool*>(par1) = host.suspendGroups;
        return NoError;
    case EnvCode::GLIB:
        return GetLibraries(par1);
    case EnvCode::ALIB:
        return AddLibrary(par1);
    case EnvCode::GSTO:
        return GetStoryInfo(host.Project(), par1);
    case EnvCode::GSPF:
        return GetSpecialFolder(host, par1, par2);
    // A code not listed above is answered as a bad parameter.
    default:
        return APIERR_BADPARS;
    }
}

GSErrCode ElementTool(UInt64 context, const API_Elem_Head*, Int32, API_ServiceCode code, void*)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Tool", context))
        return error;
    Application& host = Application::Current();
    switch (code) {
    case ElementToolCode::SUSP:
        // A switch-over, not a setting: each call turns the state round, so two calls restore it.
        // A caller that wants a certain state reads it first through Environment with ISSG. The
        // element heads and their count are not read.
        host.suspendGroups = !host.suspendGroups;
        Runtime::Get().journal.Record("suspend groups", host.suspendGroups ? "on" : "off");
        return NoError;
    default:
        return APIERR_BADPARS;
    }
}

}  // namespace

void InstallEnvironmentServices(API_HostFunctionTable& table)
{
    table.environment = Environment;
    table.elementTool = ElementTool;
}

}  // namespace Host
