#include "vasalas/EntryRecord.hpp"

// The deliverable's entry record: the entry points, the host version the deliverable is built for and
// its resources. Each deliverable compiles this file with its own version values.

#include "AddOnExports.hpp"
#include "vasalas/EntryPoints.hpp"

const AddOnEntryRecord kAddOnEntry{
    CheckEnvironment,          RegisterInterface,           Initialize,       FreeData,
    TOLVANE_HOST_VERSION_WORD, TOLVANE_HOST_VERSION_NUMBER, &kAddOnResources,
};
