#pragma once

#include "api/AddOn.hpp"

// Runs the command of one of the add-on's menu items; always answers 0.
GSErrCode MenuCommandHandler(const API_MenuParams* menuParams);
