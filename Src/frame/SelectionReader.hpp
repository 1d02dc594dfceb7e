#pragma once
// The one reader of the host's selection: the elements selected on layers that can be edited, read in
// one call, the marquee handle the host hands out released at once.

#include "GS/Array.hpp"
#include "api/Elements.hpp"
#include "api/Types.hpp"

struct SelectionRead {
    GSErrCode error = NoError;  // APIERR_NOSEL when nothing is selected
    API_SelTypeID type = API_SelEmpty;
    GS::Array<API_Neig> entries;  // in the order of the selection
};

// Elements only partly selected are passed over unless asked for.
SelectionRead ReadSelection(bool ignorePartialSelection = true);
