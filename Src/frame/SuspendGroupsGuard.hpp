#pragma once

// Keeps the host's suspend-groups mode on for the guard's lifetime: switches it on when it is off,
// and back off when the guard ends, once more when the host refuses the first switch back. When the
// mode cannot be read, nothing is switched.
class SuspendGroupsGuard {
public:
    SuspendGroupsGuard();
    ~SuspendGroupsGuard();
    SuspendGroupsGuard(const SuspendGroupsGuard&) = delete;
    SuspendGroupsGuard& operator=(const SuspendGroupsGuard&) = delete;

private:
    bool switchedOn_ = false;
};
