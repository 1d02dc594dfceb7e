#pragma once
// The picture of the current window's plan: what a saved view shows.

#include "GX/Jpeg.hpp"
#include "HostApp/PlanIndex.hpp"
#include "Model/Project.hpp"
#include "api/View.hpp"

namespace Host {

inline constexpr RgbPicture::Pixel kPlanGround{255, 255, 255};
inline constexpr RgbPicture::Pixel kPlanFootprint{0, 0, 0};

// Draws the objects of the current window that lie on visible layers of the current story as their
// footprints (the faces of their bodies that look up, seen from above) on a white ground. The box is
// fitted into the picture's width and height, centred, with its proportions kept; without a box
// the picture shows every object drawn. Only the objects the index finds in the part shown are drawn.
RgbPicture DrawPlan(const Model::Project& project, PlanIndex& index, const std::optional<API_Box>& box, Int32 width,
                    Int32 height);

}  // namespace Host
