// The project's libraries and their parts: the library list, library-part search and defaults.

#include <algorithm>
#include <cstring>

#include "HostApp/MissingParts.hpp"
#include "Model/LibraryContainer.hpp"
#include "ParameterRecords.hpp"
#include "Services.hpp"

namespace Host {
namespace {

Model::Project& Project() { return Application::Current().Project(); }

// The location of a part's file: the part inside its container.
IO::Location* NewPartLocation(const Model::Project& project, Int32 index)
{
    // Parts are numbered from 1 through all the libraries in their order. With libraries of 3 and
    // 2 parts, the first covers 1 to 3 and the second 4 to 5, so index 4 is the second library's
    // part at offset 0. The location is made with new and passes to the receiver of the record.
    Int32 first = 1;
    for (const Model::Library& library : project.libraries) {
        const Int32 past = first + static_cast<Int32>(library.parts.size());
        if (index >= first && index < past)
            return new IO::Location(library.location /
                                    (library.parts[static_cast<std::size_t>(index - first)].name + ".gsm"));
        first = past;
    }
    return nullptr;
}

// Every part the host keeps is a placeable object, so a search finds only parts asked for as objects;
// with warnings on, a part not found is shown to the user.
GSErrCode LibPartSearch(UInt64 context, API_LibPart* libPart, bool warnings, bool)
{
    if (const GSErrCode error = EnterService("ACAPI_LibPart_Search", context))
        return error;
    if (libPart == nullptr)
        return APIERR_BADPARS;
    // The id may fill its array without a terminating zero. Searching within the array's bounds
    // keeps the view from running past its end in that case.
    const char* idEnd = std::find(std::begin(libPart->ownUnID), std::end(libPart->ownUnID), '\0');
    const std::string_view uniqueId(libPart->ownUnID, static_cast<std::size_t>(idEnd - libPart->ownUnID));
    // An empty id or another type skips the search and takes the same path as a part that was not
    // found, with index 0.
    const bool searchable = libPart->typeID == APILib_ObjectID && !uniqueId.empty();
    const Int32 index = searchable ? Project().SearchLibraryPart(uniqueId) : 0;
    if (index == 0) {
        if (warnings)
            Runtime::Get().journal.Record("library", "warning: no library part " + std::string(uniqueId));
        return APIERR_BADID;
    }
    // Only the index and the location are written; the type and id the caller searched with stay
    // as they were.
    libPart->index = index;
    libPart->location = NewPartLocation(Project(), index);
    return NoError;
}

GSErrCode LibPartGet(UInt64 context, API_LibPart* libPart)
{
    if (const GSErrCode error = EnterService("ACAPI_LibPart_Get", context))
        return error;
    if (libPart == nullptr)
        return APIERR_BADPARS;
    // Here the index in the record is the input, and the other fields are filled from the part it
    // names.
    const Model::LibraryPart* part = Project().LibraryPartAt(libPart->index);
    if (part == nullptr)
        return APIERR_BADID;
    libPart->typeID = APILib_ObjectID;
    // The array is cleared and the copy stops one byte short of its size, so the last byte stays
    // zero: an id that is too long is cut but still terminated.
    std::memset(libPart->ownUnID, 0, sizeof libPart->ownUnID);
    std::strncpy(libPart->ownUnID, part->uniqueId.c_str(), sizeof libPart->ownUnID - 1);
    libPart->location = NewPartLocation(Project(), libPart->index);
    return NoError;
}

GSErrCode LibPartGetParams(UInt64 context, Int32 libInd, double* a, double* b, Int32* addParNum,
                           API_AddParType*** addPars)
{
    if (const GSErrCode error = EnterService("ACAPI_LibPart_GetParams", context))
        return error;
    if (a == nullptr || b == nullptr || addParNum == nullptr || addPars == nullptr)
        return APIERR_BADPARS;
    const Model::LibraryPart* part = Project().LibraryPartAt(libInd);
    if (part == nullptr)
        return APIERR_BADID;
    // The list is made before any output is written, so when it fails the caller's four variables
    // keep their values.
    API_AddParType** list = NewParameterHandle(part->parameters);
    if (list == nullptr)
        return APIERR_GENERAL;
    *a = part->a;
    *b = part->b;
    *addParNum = static_cast<Int32>(part->parameters.size());
    *addPars = list;
    return NoError;
}

GSErrCode DisposeAddParHdl(UInt64 context, API_AddParType*** addPars)
{
    if (const GSErrCode error = EnterService("ACAPI_DisposeAddParHdl", context))
        return error;
    DisposeParameterHandle(addPars);
    return NoError;
}

}  // namespace

GSErrCode GetLibraries(void* libraries)
{
    auto* list = static_cast<GS::Array<API_LibraryInfo>*>(libraries);
    if (list == nullptr)
        return APIERR_BADPARS;
    // Whatever the caller's array held is dropped, so the result is the libraries alone, in the
    // project's order.
    list->clear();
    for (const Model::Library& library : Project().libraries)
        list->push_back({IO::Location(library.location)});
    return NoError;
}

GSErrCode AddLibrary(const void* container)
{
    const auto* location = static_cast<const IO::Location*>(container);
    if (location == nullptr || location->IsEmpty())
        return APIERR_BADPARS;
    auto& libraries = Project().libraries;
    // Adding a library that is already there succeeds without loading it again. Both sides are
    // compared as IO::Location, the form in which the caller names the library.
    if (std::any_of(libraries.begin(), libraries.end(),
                    [location](const Model::Library& library) { return IO::Location(library.location) == *location; }))
        return NoError;
    auto& journal = Runtime::Get().journal;
    // Both this flag and the list below have to be taken before the load: afterwards the project
    // is no longer without libraries, and objects whose part has just arrived would not be listed
    // as partless.
    const bool firstLibrary = libraries.empty();
    const std::vector<API_Guid> partless = Project().ObjectsWithoutPart();
    // The container is loaded completely before it is appended, so one that cannot be read leaves
    // the project's libraries unchanged.
    try {
        libraries.push_back(Model::LoadLibraryContainer(location->Path()));
    } catch (const Model::LibraryContainerError& error) {
        journal.Record("library", std::string("cannot add: ") + error.what());
        return APIERR_GENERAL;
    }
    journal.Record("library", "added " + location->Path().filename().string());
    // Objects whose part the library brings are computed, as when they were placed.
    Application& host = Application::Current();
    // The list dates from before the load, so it also holds objects whose part is still missing.
    for (const API_Guid& object : partless)
        RunPartScript(host, *host.ElementToChange(object));
    // Objects still without a part are reported after the first library only; libraries added
    // later do not repeat the report.
    if (firstLibrary)
        ReportObjectsWithoutPart(Project());
    return NoError;
}

void InstallLibraryServices(API_HostFunctionTable& table)
{
    table.libPartSearch = LibPartSearch;
    table.libPartGet = LibPartGet;
    table.libPartGetParams = LibPartGetParams;
    table.disposeAddParHdl = DisposeAddParHdl;
}

}  // namespace Host
