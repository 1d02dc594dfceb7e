/*
 * Gives the wall outline and parameter list back to the host, and checks a handle's size before
 * anything in it is indexed.
 */
#include "slabwall/HostHandles.hpp"

#include "frame/HandleContents.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/RetryOnce.hpp"

namespace {

constexpr Int32 kFourCornersEnd = 5;

}  // namespace

// A release the host refuses is tried once more, so that no handle outlives its use.
WallOutline::~WallOutline()
{
    RetryOnce([this] { return ACAPI_DisposeRelationHdls(&relation_); });
}

bool WallOutline::HasFourCorners() const
{
    const std::span<const Int32> ends = HandleSpan(relation_.pends);
    // The polygon's coordinates count from 1, so corners 1 to 4 and the closing point at 5 need at
    // least six entries.
    return result_ == NoError && ends.size() >= 2 && ends[1] == kFourCornersEnd &&
           HandleSpan(relation_.coords).size() > static_cast<std::size_t>(kFourCornersEnd);
}

// The span points into the handle, so it may be used only while this owner lives.
std::span<const API_Guid> LinkedElements::Guids() const
{
    const std::span<const API_Guid> linked = HandleSpan(reinterpret_cast<API_Guid* const*>(linked_.Get()));
    if (count_ <= 0 || linked.size() < static_cast<std::size_t>(count_))
        return {};
    return linked.first(static_cast<std::size_t>(count_));
}

void ParameterListOwner::Release()
{
    if (list_ != nullptr)
        ReleaseParameters(list_);
}
