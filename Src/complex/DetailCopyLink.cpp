/*
 * Attaches a link to an element by copying its bytes into a memory handle and giving that to the
 * host as user data.
 */
#include "complex/DetailCopyLink.hpp"

#include <cstring>

#include "ACAPI.hpp"
#include "GS/Memory.hpp"

namespace {

constexpr Int16 kUserDataVersion = 256;

}  // namespace

GSErrCode StoreDetailCopyLink(const API_Guid& element, const DetailCopyLink& link)
{
    // Must live until the host call returns, because userData holds only the bare handle.
    const GS::HandleOwner bytes(BMAllocateHandle(sizeof link, 0, 0));
    if (bytes.Get() == nullptr)
        return APIERR_GENERAL;
    std::memcpy(*bytes.Get(), &link, sizeof link);
    API_Elem_Head head;
    head.typeID = API_ObjectID;
    head.guid = element;
    API_ElementUserData userData;
    userData.dataVersion = kUserDataVersion;
    userData.platformSign = GS_Win_Platform_Sign;
    userData.flags = 0;
    userData.dataHdl = bytes.Get();
    return ACAPI_Element_SetUserData(&head, &userData);
}
