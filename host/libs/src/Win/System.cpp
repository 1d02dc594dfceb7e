#include "Win/System.hpp"

#include <string>

#include "Host/Runtime.hpp"

void Sleep(UInt32 milliseconds)
{
    auto& runtime = Host::Runtime::Get();
    runtime.faults.Trip("Sleep");
    runtime.clock.Advance(milliseconds);
    runtime.journal.Record("wait", std::to_string(milliseconds) + " ms");
}
