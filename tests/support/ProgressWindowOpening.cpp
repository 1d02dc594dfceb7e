/*
 * Hands the host the addresses of local copies of the title and phase count.
 */
#include "ProgressWindowOpening.hpp"

#include "ACAPI.hpp"

namespace Tests {

GSErrCode OpenProgressWindow(const char16_t* title, Int32 phases)
{
    GS::UniString text(title);
    return ACAPI_Interface(InterfaceCode::IPWD, &text, &phases);
}

}  // namespace Tests
