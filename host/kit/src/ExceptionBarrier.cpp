/*
 * Turns the exception being handled into a text and sends it to the host, or does nothing while no
 * table is connected.
 */
#include "ExceptionBarrier.hpp"

#include <string>

#include "Connection.hpp"
#include "GS/UniString.hpp"

namespace AddOnKit {

void ReportEscapedException(const char* entry) noexcept
{
    try {
        const API_HostFunctionTable* table = Table();
        if (table == nullptr || table->writeReport == nullptr)
            return;
        std::string text = std::string("Unexpected error in ") + entry;
        try {
            // Rethrows the exception that Guarded's handler holds, to reach its text; with none
            // being handled this would end the program.
            throw;
        } catch (const std::exception& error) {
            text += std::string(": ") + error.what();
        } catch (...) {
        }
        const GS::UniString report(text.c_str());
        table->writeReport(Context(), &report, true);
    } catch (...) {
        // Nothing more can be told when even the report fails.
    }
}

}  // namespace AddOnKit
