#pragma once
// The host's registry of file types lives for one host session.

namespace Host {

// Forgets every registered file type: a new host session starts.
void ForgetFileTypes();

}  // namespace Host
