/*
 * Gives a wall's outline in plan: its own corners if it has them, otherwise a rectangle around the
 * line from begin to end.
 */
#include "Model/HostElements.hpp"

#include <cmath>

namespace Model {

std::vector<API_Coord> OutlineOf(const Wall& wall)
{
    if (!wall.outline.empty())
        return wall.outline;
    const double dx = wall.end.x - wall.begin.x;
    const double dy = wall.end.y - wall.begin.y;
    const double length = std::hypot(dx, dy);
    // No length means no direction to divide by.
    if (length == 0.0)
        return {};
    const double half = wall.thickness / 2;
    // For a wall from (0, 0) to (4, 0), 0.2 thick, this is (0, 0.1).
    const API_Coord left{-dy / length * half, dx / length * half};
    return {{wall.begin.x - left.x, wall.begin.y - left.y},
            {wall.end.x - left.x, wall.end.y - left.y},
            {wall.end.x + left.x, wall.end.y + left.y},
            {wall.begin.x + left.x, wall.begin.y + left.y}};
}

}  // namespace Model
