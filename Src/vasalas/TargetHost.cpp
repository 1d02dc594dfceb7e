// The host version a deliverable is built for; each deliverable compiles this file with its own values.

#include "AddOnExports.hpp"

const AddOnTargetHost kAddOnTargetHost{TOLVANE_HOST_VERSION_WORD, TOLVANE_HOST_VERSION_NUMBER};
