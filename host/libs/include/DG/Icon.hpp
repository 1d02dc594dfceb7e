#pragma once
// An icon of an add-on's resource module, loaded by its id from the module's PNG file "<id>.png".

#include "GS/Definitions.hpp"
#include "RS/ResourceModule.hpp"

namespace DG {

class Icon {
public:
    Icon() = default;
    // An icon the module does not hold as a PNG file is empty.
    Icon(GSResModule module, Int32 iconId);

    Int32 GetResourceId() const { return resourceId_; }
    bool IsEmpty() const { return image_ == nullptr; }

private:
    Int32 resourceId_ = 0;
    const GSResourceFile* image_ = nullptr;
};

}  // namespace DG
