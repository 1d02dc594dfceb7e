#pragma once
// The add-on's answers to the host when it loads, registers, initialises and releases the add-on.

#include "api/AddOn.hpp"

Int32 CheckEnvironment(API_EnvirParams* environment);
GSErrCode RegisterInterface();
GSErrCode Initialize();
GSErrCode FreeData();
