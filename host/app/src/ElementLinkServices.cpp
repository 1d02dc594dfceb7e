// Links between elements, the observers attached to elements, and the state of an element before
// the change its observer hears of.

#include <algorithm>

#include "HostElementRecords.hpp"
#include "Services.hpp"

namespace Host {
namespace {

// A link runs one way: it is stored in the list of the from element, while the to element is only
// checked to exist in the current database and stays unchanged. The last argument is not read.
GSErrCode ElementLink(UInt64 context, const API_Guid* from, const API_Guid* to, UInt32)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Link", context))
        return error;
    if (from == nullptr || to == nullptr)
        return APIERR_BADPARS;
    const Model::Element* source = ElementInCurrentDatabase(*from);
    if (source == nullptr || ElementInCurrentDatabase(*to) == nullptr)
        return APIERR_BADID;
    // Looks in the list through the read-only pointer first, so linking the same pair twice keeps
    // one entry and the second call asks for no element to change.
    if (std::find(source->links.begin(), source->links.end(), *to) == source->links.end())
        ElementToChangeInCurrentDatabase(*from)->links.push_back(*to);
    return NoError;
}

GSErrCode ElementGetLinks(UInt64 context, const API_Guid* from, API_Guid*** linked, Int32* count)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_GetLinks", context))
        return error;
    if (from == nullptr || linked == nullptr || count == nullptr)
        return APIERR_BADPARS;
    *linked = nullptr;
    *count = 0;
    const Model::Element* source = ElementInCurrentDatabase(*from);
    if (source == nullptr)
        return APIERR_BADID;
    // Having no links is a success: the caller gets NoError with a null handle and a count of 0,
    // so it must look at the count before it follows the handle.
    if (source->links.empty())
        return NoError;
    *linked = NewHandleOf(source->links);
    // The count is still 0 here, so a failed allocation never leaves a count without a handle.
    if (*linked == nullptr)
        return APIERR_GENERAL;
    *count = static_cast<Int32>(source->links.size());
    return NoError;
}

GSErrCode ElementAttachObserver(UInt64 context, const API_Element* element, UInt64)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_AttachObserver", context))
        return error;
    if (element == nullptr)
        return APIERR_BADPARS;
    const Model::Element* observed = ElementInCurrentDatabase(element->header.guid);
    if (observed == nullptr)
        return APIERR_BADID;
    // The mark is a plain flag, so attaching again answers NoError and changes nothing.
    if (!observed->observed)
        ElementToChangeInCurrentDatabase(element->header.guid)->observed = true;
    return NoError;
}

GSErrCode NotifyGetPreviousElement(UInt64 context, API_Element* element)
{
    if (const GSErrCode error = EnterService("ACAPI_Notify_GetPreviousElement", context))
        return error;
    if (element == nullptr)
        return APIERR_BADPARS;
    // Holds a value only while the host has put a state there; without one the service answers
    // APIERR_GENERAL and leaves the caller's record as it was. The state is a whole element of its
    // own, so it is read without a lookup in the project.
    const std::optional<Model::Element>& before = Application::Current().elementBeforeChange;
    if (!before)
        return APIERR_GENERAL;
    *element = {};
    element->header = before->head;
    FillHostElementRecord(*before, *element);
    return NoError;
}

}  // namespace

void InstallElementLinkServices(API_HostFunctionTable& table)
{
    table.elementLink = ElementLink;
    table.elementGetLinks = ElementGetLinks;
    table.elementAttachObserver = ElementAttachObserver;
    table.notifyGetPreviousElement = NotifyGetPreviousElement;
}

}  // namespace Host
