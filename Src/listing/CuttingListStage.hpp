#pragma once
// The last stage of the listing writer: the run's cutting-list object (rf_list) gets the table of the
// groups (CuttingListTable), or, when the run met none and is to place one, a new list object is
// placed where the user clicks. The list object's parameter script then runs on the new data, after
// which the list is marked as having its data (bDataInput).

#include "api/ElementRecords.hpp"
#include "frame/MemoOwner.hpp"
#include "listing/ListingGroups.hpp"
#include "listing/PlacementManager.hpp"

// A run that does not place lists (placeList) and met none, and a crowning's run, do nothing here.
// Otherwise the stage reports what ends it early, and sets the manager's noFinalMessage whenever the
// run did not fill an existing list: rf_list is missing, the tool's defaults cannot be read, nothing
// is listable while the list is to be written, no item has data, the user cancels the click, there
// is no list to write, the table cannot be written into the list's parameters (the list is then left
// as it was, and no new one is placed), the list's script or a change of its parameters fails, or a
// new list was placed. An existing list is filled in every run that met it: it takes its data
// directly when the run places lists (placeList) and not withoutPlacement, and through the script
// step in any case. Locked layers of the new list (listLayer) and of the existing one are unlocked
// around the writes and locked again. Answers false, after "Invalid rebar data!" and with the list
// left as it was, when the table holds a value that is no finite number: the run must then take back
// what it wrote; true otherwise.
bool WriteCuttingList(PlacementManager& manager, const IronGroups& groups, const ComplexGroups* complexGroups);

// Runs a list object's parameter script on its new data, hands the data to it once more so that
// what the add-on wrote stands after the script, and marks the list as having its data
// (bDataInput). False when the script or a hand-back failed; after a failed script nothing is
// handed back.
bool RunListScript(const API_Element& element, MemoOwner& memo);
