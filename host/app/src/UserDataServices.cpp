// Element user data: the bytes an add-on stores on an element, kept as they were handed over. A
// record in neither platform's byte order or larger than a stored record holds is refused, so that
// the project file can keep every record the host holds.

#include <cstring>

#include "GS/Guid.hpp"
#include "GS/Memory.hpp"
#include "Model/StoredRecordJson.hpp"
#include "Services.hpp"

namespace Host {
namespace {

GSErrCode SetUserData(UInt64 context, const API_Elem_Head* head, const API_ElementUserData* userData)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_SetUserData", context))
        return error;
    if (head == nullptr || userData == nullptr)
        return APIERR_BADPARS;
    Model::Element* element = ElementToChangeInCurrentDatabase(head->guid);
    if (element == nullptr)
        return APIERR_BADID;
    const auto size = userData->dataHdl != nullptr ? static_cast<std::size_t>(BMGetHandleSize(userData->dataHdl)) : 0;
    if (!Model::IsPlatformSign(userData->platformSign) || size > Model::kStoredRecordSizeLimit)
        return APIERR_BADPARS;
    Model::UserData stored{userData->dataVersion, userData->platformSign, userData->flags, {}};
    if (userData->dataHdl != nullptr) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(*userData->dataHdl);
        stored.bytes.assign(bytes, bytes + size);
    }
    element->userData = std::move(stored);
    NoteModelChange(Application::Current(), "user data of " + GS::Guid(head->guid).ToUniString().ToUtf8() + " stored");
    return NoError;
}

GSErrCode GetUserData(UInt64 context, const API_Elem_Head* head, API_ElementUserData* userData)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_GetUserData", context))
        return error;
    if (head == nullptr || userData == nullptr)
        return APIERR_BADPARS;
    const Model::Element* element = ElementInCurrentDatabase(head->guid);
    if (element == nullptr || !element->userData)
        return APIERR_BADID;
    const Model::UserData& stored = *element->userData;
    GSHandle bytes = BMAllocateHandle(static_cast<Int32>(stored.bytes.size()), 0, 0);
    if (bytes == nullptr)
        return APIERR_GENERAL;
    if (!stored.bytes.empty())
        std::memcpy(*bytes, stored.bytes.data(), stored.bytes.size());
    *userData = {stored.version, stored.platformSign, stored.flags, bytes};
    return NoError;
}

}  // namespace

void InstallUserDataServices(API_HostFunctionTable& table)
{
    table.elementSetUserData = SetUserData;
    table.elementGetUserData = GetUserData;
}

}  // namespace Host
