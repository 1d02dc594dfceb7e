#pragma once
// The tie between a member of a complex element and its copy in the element's detail drawing: 48
// bytes stored as user data on both, each GUID in its 16-byte form, in the order of little-endian
// platforms ('WW').

#include "api/Types.hpp"

struct DetailCopyLink {
    API_Guid modelElementGuid;    // the member in the model
    API_Guid detailElementGuid;   // its copy in the detail drawing
    API_Guid detailDatabaseGuid;  // the detail drawing's database
};
static_assert(sizeof(DetailCopyLink) == 48, "the link is stored byte for byte");

// Stores the link as the user data of the element of the current window: version 256, platform
// sign 'WW', no flags. Answers the host's error, or an error when no memory could be had for it.
GSErrCode StoreDetailCopyLink(const API_Guid& element, const DetailCopyLink& link);
