/*
 * Builds the path of the library container from the add-on's own location and a name in the
 * resources, then compares it with the libraries the project already holds. Only a path that is
 * not among them is added.
 */
#include "frame/LibraryLoading.hpp"

#include <algorithm>

#include "ACAPI.hpp"
#include "RS/Resources.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/Report.hpp"
#include "frame/ResourceIds.hpp"

namespace {

// The container's location: the add-on's folder and the container's name.
GSErrCode ContainerLocation(IO::Location& container)
{
    if (const GSErrCode error = ACAPI_GetOwnLocation(&container))
        return error;
    GS::UniString name;
    // An empty name counts as a failure too, as the path would otherwise not name a container
    // file.
    if (!RSGetIndUniString(name, ResId::kOtherTexts, OtherTextEntry::kContainerName, ACAPI_GetOwnResModule()) ||
        name.IsEmpty())
        return APIERR_GENERAL;
    // The own location ends in the add-on's file name, which gives way to the container's.
    container.DeleteLastLocalName();
    container.AppendToLocal(name);
    return NoError;
}

}  // namespace

GSErrCode EnsureLibraryLoaded()
{
    IO::Location container;
    if (const GSErrCode error = ContainerLocation(container))
        return error;
    GS::Array<API_LibraryInfo> libraries;
    if (const GSErrCode error = ACAPI_Environment(EnvCode::GLIB, &libraries))
        return error;
    // Without this test, repeating the command would ask the host to add the same container again.
    if (std::any_of(libraries.begin(), libraries.end(),
                    [&container](const API_LibraryInfo& library) { return library.location == container; }))
        return NoError;
    return ACAPI_Environment(EnvCode::ALIB, &container);
}

void LoadLibraryCommand()
{
    if (EnsureLibraryLoaded() != NoError)
        ReportMessage(MessageEntry::kLibraryLoadingFailed);
}
