#pragma once
// The deliverable's half of the entry record: its resource module, generated from its language's
// resource folder. The record itself is defined once per deliverable (EntryRecord.cpp).

#include "RS/ResourceModule.hpp"

extern const GSResModuleData kAddOnResources;
