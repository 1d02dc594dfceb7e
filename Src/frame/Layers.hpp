#pragma once
// The lock and visibility of one layer, named by its attribute index.

#include <optional>

#include "api/Attributes.hpp"
#include "api/Types.hpp"

// A layer whose record cannot be read counts as not locked, and as not usable.
bool IsLayerLocked(Int16 layer);
// Whether the layer is locked; nothing when its record cannot be read.
std::optional<bool> ReadLayerLock(Int16 layer);
// Whether the layer exists and is not hidden.
bool IsLayerUsable(Int16 layer);
// Set or clear the lock and write the record back, also when it does not change. Nothing happens
// when the record cannot be read.
void LockLayer(Int16 layer);
void UnlockLayer(Int16 layer);

// Unlocks a locked layer for the guard's lifetime, so that a change can be made on it, and locks it
// again when the guard ends, on every way out; when the host refuses the lock once more after a
// retry, `lockLost` is set, for the command to say so. A layer that is not locked is left alone.
class LayerUnlockGuard {
public:
    LayerUnlockGuard(Int16 layer, bool& lockLost);
    ~LayerUnlockGuard();
    LayerUnlockGuard(const LayerUnlockGuard&) = delete;
    LayerUnlockGuard& operator=(const LayerUnlockGuard&) = delete;

private:
    API_Attribute saved_{};  // the layer's record as the guard found it
    bool unlocked_ = false;
    bool& lockLost_;
};
