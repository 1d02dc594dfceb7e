/*
 * Holds the one table pointer and context value that the kit's calls share; the table is not
 * copied, so it must outlive its use.
 */
#include "Connection.hpp"

namespace AddOnKit {
namespace {

const API_HostFunctionTable* g_table = nullptr;
UInt64 g_context = 0;

}  // namespace

const API_HostFunctionTable* Table() { return g_table; }

bool Connect(const API_HostFunctionTable* table)
{
    // A newer or larger table passes; a smaller one would be read past its end.
    const bool usable =
        table != nullptr && table->version >= kFunctionTableVersion && table->size >= sizeof(API_HostFunctionTable);
    g_table = usable ? table : nullptr;
    return usable;
}

bool IsHostConnected() { return g_table != nullptr; }

UInt64 Context() { return g_context; }
void SetHostContext(UInt64 context) { g_context = context; }
void ClearHostContext() { g_context = 0; }

}  // namespace AddOnKit
