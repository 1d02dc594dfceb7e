#pragma once
// One row of the picker dialog: the complex elements of a kind that share an ID, and the picture of
// the first of them.

#include <string>
#include <vector>

#include "api/Types.hpp"

struct CompDialInfo {
    std::string name;                 // the shared strIronID, 8-bit
    std::string imagePath;            // the picture file's full path, 8-bit; empty without a picture
    std::vector<API_Guid> instances;  // the elements with the ID, in the order the host listed them
};
