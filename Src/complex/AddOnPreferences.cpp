/*
 * Carries the settings between memory and the host's preference store as a fixed record. Read
 * fetches the bytes in two calls and FromBytes decodes them; Stored builds on Read and fills in
 * defaults. Write replaces the record with what ToBytes encodes.
 */
#include "complex/AddOnPreferences.hpp"

#include <cstring>

#include "ACAPI.hpp"
#include "GS/ByteOrder.hpp"

std::optional<AddOnPreferences> AddOnPreferences::Read()
{
    Int32 version = 0;
    GSSize size = 0;
    // Without a buffer this call only learns version and size, so a record of another length is
    // turned away before the fixed array is filled.
    if (ACAPI_GetPreferences_Platform(&version, &size, nullptr, nullptr) != NoError || version != kVersion ||
        size != kSize)
        return std::nullopt;
    std::array<unsigned char, kSize> bytes{};
    GSPlatformSign sign = GS_Win_Platform_Sign;
    if (ACAPI_GetPreferences_Platform(&version, &size, bytes.data(), &sign) != NoError || version != kVersion ||
        size != kSize)
        return std::nullopt;
    return FromBytes(bytes, sign);
}

AddOnPreferences AddOnPreferences::Stored()
{
    AddOnPreferences preferences = Read().value_or(AddOnPreferences{});
    if (preferences.layer == 0)
        preferences.layer = 1;
    return preferences;
}

void AddOnPreferences::Write() const
{
    const std::array<unsigned char, kSize> bytes = ToBytes();
    ACAPI_SetPreferences(kVersion, kSize, bytes.data());
}

std::array<unsigned char, AddOnPreferences::kSize> AddOnPreferences::ToBytes() const
{
    std::array<unsigned char, kSize> bytes{};
    bytes[0] = withCuttingList ? 1 : 0;
    // Copies the number as it lies in memory: layer 258 becomes 02 01 00 00 on a little-endian
    // machine.
    std::memcpy(&bytes[4], &layer, sizeof layer);
    return bytes;
}

AddOnPreferences AddOnPreferences::FromBytes(const std::array<unsigned char, kSize>& bytes, UInt16 platformSign)
{
    UInt8 cuttingList = bytes[0];
    UInt32 layer = 0;
    std::memcpy(&layer, &bytes[4], sizeof layer);
    if (platformSign != GS_Win_Platform_Sign) {
        IVUByte(platformSign, &cuttingList);
        // Swapped while unsigned; the cast below restores the sign.
        IVULong(platformSign, &layer);
    }
    AddOnPreferences preferences;
    preferences.withCuttingList = cuttingList != 0;
    preferences.layer = static_cast<Int32>(layer);
    return preferences;
}
