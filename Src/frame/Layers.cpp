/*
 * Reads a layer's attribute record from the host, tests or changes flag bits in it and writes it
 * back. The queries and the lock functions share ReadLayer, whose empty result stands for an
 * unreadable layer. LayerUnlockGuard keeps the record it found, so that its destructor can restore
 * the lock even when a fresh read fails.
 */
#include "frame/Layers.hpp"

#include <optional>

#include "ACAPI.hpp"
#include "frame/RetryOnce.hpp"

namespace {

std::optional<API_Attribute> ReadLayer(Int16 layer)
{
    API_Attribute attribute{};
    attribute.header.typeID = API_LayerID;
    attribute.header.index = layer;
    if (ACAPI_Attribute_Get(&attribute) != NoError)
        return std::nullopt;
    return attribute;
}

bool HasFlag(const API_Attribute& attribute, UInt16 flag) { return (attribute.header.flags & flag) != 0; }

// Works on a copy and touches the lock bit alone, so a hidden layer stays hidden when it is locked
// or unlocked.
API_Attribute WithLock(API_Attribute attribute, bool locked)
{
    if (locked)
        attribute.header.flags |= APILay_Locked;
    else
        attribute.header.flags &= static_cast<UInt16>(~APILay_Locked);
    return attribute;
}

void WriteLock(Int16 layer, bool locked)
{
    if (const std::optional<API_Attribute> attribute = ReadLayer(layer)) {
        API_Attribute changed = WithLock(*attribute, locked);
        ACAPI_Attribute_Modify(&changed);
    }
}

}  // namespace

bool IsLayerLocked(Int16 layer) { return ReadLayerLock(layer).value_or(false); }

std::optional<bool> ReadLayerLock(Int16 layer)
{
    const std::optional<API_Attribute> attribute = ReadLayer(layer);
    if (!attribute)
        return std::nullopt;
    // False here means a layer that was read and is open; IsLayerLocked folds the unreadable case
    // into the same false.
    return HasFlag(*attribute, APILay_Locked);
}

bool IsLayerUsable(Int16 layer)
{
    const std::optional<API_Attribute> attribute = ReadLayer(layer);
    return attribute && !HasFlag(*attribute, APILay_Hidden);
}

void LockLayer(Int16 layer) { WriteLock(layer, true); }

void UnlockLayer(Int16 layer) { WriteLock(layer, false); }

// The guard keeps a reference to the caller's flag, which must outlive it. The flag is only ever
// set, so the caller starts it at false and can share it between guards.
LayerUnlockGuard::LayerUnlockGuard(Int16 layer, bool& lockLost) : lockLost_(lockLost)
{
    const std::optional<API_Attribute> attribute = ReadLayer(layer);
    if (!attribute || !HasFlag(*attribute, APILay_Locked))
        return;
    // saved_ keeps the lock bit; only the copy below loses it.
    saved_ = *attribute;
    API_Attribute unlocked = WithLock(saved_, false);
    ACAPI_Attribute_Modify(&unlocked);
    unlocked_ = true;
}

LayerUnlockGuard::~LayerUnlockGuard()
{
    if (!unlocked_)
        return;
    // The lock must come back: on the record as it is now, or as it was when it cannot be read now;
    // a write the host refuses is tried once more.
    API_Attribute relocked = WithLock(ReadLayer(saved_.header.index).value_or(saved_), true);
    if (RetryOnce([&relocked] { return ACAPI_Attribute_Modify(&relocked); }) != NoError)
        lockLost_ = true;
}
