// The preference store: one record of the add-on, kept with its version and its writer's platform.

#include <cstring>

#include "Services.hpp"

namespace Host {
namespace {

// Replaces the whole record, version included. Null data is accepted with a size of 0 and stores
// an empty record.
GSErrCode SetPreferences(UInt64 context, Int32 version, GSSize nByte, const void* data)
{
    if (const GSErrCode error = EnterService("ACAPI_SetPreferences", context))
        return error;
    if (nByte < 0 || (nByte > 0 && data == nullptr))
        return APIERR_BADPARS;
    const auto* bytes = static_cast<const unsigned char*>(data);
    Application::Current().preferences = StoredPreferences{version, GS_Win_Platform_Sign, {bytes, bytes + nByte}};
    return NoError;
}

// nByte is the buffer's capacity on entry and the stored size on return. A caller can pass null
// data to learn the size, then call again with a buffer. With 40 bytes stored, a capacity of 16 is
// refused and no output is written.
GSErrCode GetPreferencesPlatform(UInt64 context, Int32* version, GSSize* nByte, void* data,
                                 GSPlatformSign* platformSign)
{
    if (const GSErrCode error = EnterService("ACAPI_GetPreferences_Platform", context))
        return error;
    if (version == nullptr || nByte == nullptr)
        return APIERR_BADPARS;
    const std::optional<StoredPreferences>& stored = Application::Current().preferences;
    // Having no record is not an error: it reads as version 0 and size 0. The size test before the
    // copy also keeps an absent record from being dereferenced.
    const auto size = stored ? static_cast<GSSize>(stored->bytes.size()) : 0;
    if (data != nullptr) {
        if (*nByte < size)
            return APIERR_BADPARS;
        if (size > 0)
            std::memcpy(data, stored->bytes.data(), static_cast<std::size_t>(size));
    }
    *version = stored ? stored->version : 0;
    *nByte = size;
    if (platformSign != nullptr)
        *platformSign = stored ? stored->platformSign : GS_Win_Platform_Sign;
    return NoError;
}

}  // namespace

void InstallPreferenceServices(API_HostFunctionTable& table)
{
    table.setPreferences = SetPreferences;
    table.getPreferencesPlatform = GetPreferencesPlatform;
}

}  // namespace Host
