#pragma once
// Which objects a listing run reads.

#include "api/Types.hpp"

enum class CollectionScope : Int32 {
    Every = 1,             // every object of the wanted types on the visible layers of the view
    Selection = 2,         // the selected objects only
    SelectionOrEvery = 3,  // the selection, or every object when nothing is selected
};
