/*
 * Answers a stable, non-null handle made from a static variable's address.
 */
#include "Host/MainWindow.hpp"

namespace Host {

HWND MainWindow()
{
    static int window;
    return reinterpret_cast<HWND>(&window);
}

}  // namespace Host
