#pragma once
// The kit's side of the connection to the host: the function table it handed over and the context
// value that goes first into every service.

#include "api/FunctionTable.hpp"

namespace AddOnKit {

// The host's function table, or null before the host handed one over that the kit can use.
const API_HostFunctionTable* Table();
// Keeps the table when its version and size cover every entry the kit calls; false, keeping none,
// otherwise.
bool Connect(const API_HostFunctionTable* table);
bool IsHostConnected();

UInt64 Context();
void SetHostContext(UInt64 context);
void ClearHostContext();

}  // namespace AddOnKit
