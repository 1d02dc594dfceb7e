#pragma once

#include "api/FunctionTable.hpp"

namespace AddOnKit {

// The host's function table, or null before the host handed it over.
const API_HostFunctionTable* Table();
UInt64 Context();

}  // namespace AddOnKit
