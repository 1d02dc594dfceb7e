#pragma once
// The add-on's settings in the host's preference store: the choices last made in the ID dialog.
// Kept byte for byte: byte 0 withCuttingList (1 or 0), bytes 1 to 3 zero, bytes 4 to 7 the layer as
// a signed 32-bit number in the writer's byte order; version 256, 8 bytes.

#include <array>
#include <optional>

#include "api/Types.hpp"

struct AddOnPreferences {
    bool withCuttingList = true;
    Int32 layer = 1;

    static constexpr Int32 kVersion = 256;
    static constexpr Int32 kSize = 8;

    // The stored record, turned into this platform's byte order when another platform wrote it.
    // Nothing when there is none, or it has another version or size.
    static std::optional<AddOnPreferences> Read();
    // The record a dialog starts from: the stored one, else the defaults; a stored layer 0 is layer 1.
    static AddOnPreferences Stored();
    // Stores the record whole.
    void Write() const;

    // The record's bytes as this platform writes them, and the record of stored bytes.
    std::array<unsigned char, kSize> ToBytes() const;
    static AddOnPreferences FromBytes(const std::array<unsigned char, kSize>& bytes, UInt16 platformSign);
};
