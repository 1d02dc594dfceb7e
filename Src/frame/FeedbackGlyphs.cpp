/*
 * Draws four small figures as separate rubber lines placed relative to the cursor. The shapes are
 * tables of corner offsets that DrawOutline walks edge by edge, while ticks and rows are computed
 * in loops. A null cursor draws nothing.
 */
#include "frame/FeedbackGlyphs.hpp"

#include <array>
#include <cstddef>

#include "ACAPI.hpp"

namespace {

struct Offset {
    double dx;
    double dy;
};

using Outline = std::array<Offset, 4>;

constexpr Int32 kGlyphLineFlags = 1;

constexpr Outline kBeamOutline{{{0.0, 0.0}, {0.0, 0.5}, {2.0, 0.5}, {2.0, 0.0}}};
constexpr Outline kColumnOutline{{{0.0, 0.0}, {0.0, 0.5}, {0.5, 0.5}, {0.5, 0.0}}};
constexpr Outline kColumnCore{{{0.1, 0.1}, {0.1, 0.4}, {0.4, 0.4}, {0.4, 0.1}}};
constexpr Outline kListOutline{{{0.0, 0.0}, {0.0, -1.0}, {0.5, -1.0}, {0.5, 0.0}}};

// Nine ticks 0.2 apart stand at 0.2 to 1.8 and split the beam outline's width of 2.0 into ten
// cells, so the three numbers must change together.
constexpr int kCrowningTicks = 9;
constexpr double kCrowningCellWidth = 0.2;
// Seven rows 0.1 apart lie at -0.1 to -0.7, inside the sheet that reaches down to -1.0.
constexpr int kListRows = 7;
constexpr double kListRowHeight = 0.1;

// With the cursor at (3, 2), the beam's edge from (0, 0.5) to (2, 0.5) runs from (3, 2.5) to (5,
// 2.5).
void DrawLine(const API_Coord3D& cursor, Offset from, Offset to)
{
    API_RubberLineType line{};
    line.c1 = {cursor.x + from.dx, cursor.y + from.dy, cursor.z};
    line.c2 = {cursor.x + to.dx, cursor.y + to.dy, cursor.z};
    line.drawFlags = kGlyphLineFlags;
    ACAPI_Interface(InterfaceCode::DRLI, &line);
}

// Corner to corner, starting at the first and back to it.
void DrawOutline(const API_Coord3D& cursor, const Outline& corners)
{
    // The remainder closes the figure: at i = 3 the next corner is 4 % 4 = 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        DrawLine(cursor, corners[i], corners[(i + 1) % corners.size()]);
}

}  // namespace

void DrawBeamFeedback(const API_Coord3D* cursor)
{
    if (cursor != nullptr)
        DrawOutline(*cursor, kBeamOutline);
}

void DrawColumnFeedback(const API_Coord3D* cursor)
{
    if (cursor == nullptr)
        return;
    DrawOutline(*cursor, kColumnOutline);
    DrawOutline(*cursor, kColumnCore);
}

// The beam's outline divided into ten cells by vertical ticks across its full height.
void DrawCrowningFeedback(const API_Coord3D* cursor)
{
    if (cursor == nullptr)
        return;
    DrawOutline(*cursor, kBeamOutline);
    for (int k = 1; k <= kCrowningTicks; ++k) {
        const double dx = kCrowningCellWidth * k;
        DrawLine(*cursor, {dx, 0.5}, {dx, 0.0});
    }
}

// A sheet hanging below the cursor with row lines across it.
void DrawListFeedback(const API_Coord3D* cursor)
{
    if (cursor == nullptr)
        return;
    DrawOutline(*cursor, kListOutline);
    for (int k = 1; k <= kListRows; ++k) {
        const double dy = -kListRowHeight * k;
        DrawLine(*cursor, {0.4, dy}, {0.1, dy});
    }
}
