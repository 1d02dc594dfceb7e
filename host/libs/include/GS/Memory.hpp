#pragma once
// Memory handles: relocatable blocks owned by the host's allocator, whichever side asks for them.

#include "GS/Definitions.hpp"

GSHandle BMAllocateHandle(Int32 size, Int32 flags, Int32 reserved);
// Resizes a handle, keeping its contents up to the smaller size; answers null when it cannot.
GSHandle BMReallocHandle(GSHandle handle, Int32 size, Int32 flags, Int32 reserved);
Int32 BMGetHandleSize(GSConstHandle handle);
void BMKillHandle(GSHandle* handle);

namespace GS {

// Owns a handle the host handed out and frees it when it goes.
class HandleOwner {
public:
    HandleOwner() = default;
    explicit HandleOwner(GSHandle handle) : handle_(handle) {}
    ~HandleOwner() { BMKillHandle(&handle_); }
    HandleOwner(const HandleOwner&) = delete;
    HandleOwner& operator=(const HandleOwner&) = delete;

    GSHandle Get() const { return handle_; }
    GSHandle* Out() { return &handle_; }

private:
    GSHandle handle_ = nullptr;
};

}  // namespace GS
