#pragma once
// The dialog manager's alerts: a message with its explanation and up to three buttons.

#include "RS/ResourceModule.hpp"

// Shows the module's alert and answers the number of the button the user clicks (from 1), or 0
// when the alert cannot be shown or the user gives no answer.
short DGAlert(GSResModule module, short alertId);
