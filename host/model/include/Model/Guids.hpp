#pragma once

#include "api/Types.hpp"

namespace Model {

// A new GUID. The host counts them from the same start in every run, so that runs repeat, and passes
// over every GUID handed out or reserved before in the process: a new GUID is never one that a
// project holds or held in this run.
API_Guid NewGuid();
// Keeps NewGuid from handing out a GUID that came from elsewhere, a project file.
void ReserveGuid(const API_Guid& guid);

}  // namespace Model
