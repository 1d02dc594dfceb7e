#pragma once
// Work in another window: the switch makes a database's window the current one, and the window that
// was current before is current again when the switch ends, on every way out.

#include "api/Databases.hpp"

class WindowSwitch {
public:
    explicit WindowSwitch(const API_DatabaseInfo& target);
    ~WindowSwitch();
    WindowSwitch(const WindowSwitch&) = delete;
    WindowSwitch& operator=(const WindowSwitch&) = delete;

    // Whether the host made the target's window current; it is not made when the current window
    // cannot be read.
    bool Switched() const { return switched_; }

private:
    API_DatabaseInfo previous_{};
    bool switched_ = false;
};
