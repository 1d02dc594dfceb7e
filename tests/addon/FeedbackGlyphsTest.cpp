/*
 * Compares the rubber lines that the glyph functions draw at the cursor with coordinates written
 * out by hand. Each glyph is passed as the feedback of a point input, the host plays back a queued
 * point, and the lines it recorded are compared one by one, so the drawing order is fixed along
 * with the shape.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ACAPI.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "frame/FeedbackGlyphs.hpp"

namespace {

// End points in the plane only; the height is the same for a whole glyph and is checked apart.
struct Line {
    double x1, y1, x2, y2;
};

struct GlyphCase {
    const char* name;
    APIRubberLineFeedbackProc* glyph;
    std::vector<Line> lines;  // with the cursor at (10, 20)

    friend void PrintTo(const GlyphCase& c, std::ostream* out) { *out << c.name; }
};

// Runs up, right, down and left, back to the cursor. It has to stand before kGlyphs, which copies
// it while the program starts: objects in one source file are initialized in the order of their
// definitions.
const std::vector<Line> kBeamOutline = {{10, 20, 10, 20.5}, {10, 20.5, 12, 20.5}, {12, 20.5, 12, 20}, {12, 20, 10, 20}};

// Takes the first list by value, so the shared outline itself stays as it is.
std::vector<Line> Joined(std::vector<Line> first, const std::vector<Line>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Column has an inner square set in by 0.1. Crowning adds nine downward strokes to the beam's
// outline, 0.2 apart from x = 10.2 to 11.8. List hangs below the cursor, with seven strokes from
// right to left.
const GlyphCase kGlyphs[] = {
    {"Beam", DrawBeamFeedback, kBeamOutline},
    {"Column",
     DrawColumnFeedback,
     {{10, 20, 10, 20.5},
      {10, 20.5, 10.5, 20.5},
      {10.5, 20.5, 10.5, 20},
      {10.5, 20, 10, 20},
      {10.1, 20.1, 10.1, 20.4},
      {10.1, 20.4, 10.4, 20.4},
      {10.4, 20.4, 10.4, 20.1},
      {10.4, 20.1, 10.1, 20.1}}},
    {"Crowning", DrawCrowningFeedback,
     Joined(kBeamOutline, {{10.2, 20.5, 10.2, 20},
                           {10.4, 20.5, 10.4, 20},
                           {10.6, 20.5, 10.6, 20},
                           {10.8, 20.5, 10.8, 20},
                           {11.0, 20.5, 11.0, 20},
                           {11.2, 20.5, 11.2, 20},
                           {11.4, 20.5, 11.4, 20},
                           {11.6, 20.5, 11.6, 20},
                           {11.8, 20.5, 11.8, 20}})},
    {"List",
     DrawListFeedback,
     {{10, 20, 10, 19},
      {10, 19, 10.5, 19},
      {10.5, 19, 10.5, 20},
      {10.5, 20, 10, 20},
      {10.4, 19.9, 10.1, 19.9},
      {10.4, 19.8, 10.1, 19.8},
      {10.4, 19.7, 10.1, 19.7},
      {10.4, 19.6, 10.1, 19.6},
      {10.4, 19.5, 10.1, 19.5},
      {10.4, 19.4, 10.1, 19.4},
      {10.4, 19.3, 10.1, 19.3}}},
};

class FeedbackGlyph : public testing::TestWithParam<GlyphCase> {
protected:
    // A failed ASSERT in SetUp keeps the test body from running without an add-on.
    void SetUp() override { ASSERT_TRUE(host_.Load(std::make_unique<Tests::LinkedAddOn>())); }
    Host::Application host_;
};

TEST_P(FeedbackGlyph, DrawsItsLinesInOrderFromTheCursorAtItsHeight)
{
    // Not zero, so a glyph that ignored the cursor's height would fail.
    constexpr double kHeight = 3.5;
    Host::Runtime::Get().user.Queue(Host::PointAnswer{{}, API_Coord3D{10, 20, kHeight}});
    API_GetPointType request;
    request.feedback = GetParam().glyph;
    ASSERT_EQ(ACAPI_Interface(InterfaceCode::IPOI, &request), NoError);

    const auto& drawn = host_.PointInputs().inputs.at(0).feedback.at(0).lines;
    const std::vector<Line>& expected = GetParam().lines;
    // Has to hold before the loop, which indexes both lists by the expected size.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        // Sums such as 10 + 0.1 are rounded, so x and y are compared within 1e-9; the height is
        // only passed through and has to match exactly.
        EXPECT_NEAR(drawn[i].c1.x, expected[i].x1, 1e-9);
        EXPECT_NEAR(drawn[i].c1.y, expected[i].y1, 1e-9);
        EXPECT_NEAR(drawn[i].c2.x, expected[i].x2, 1e-9);
        EXPECT_NEAR(drawn[i].c2.y, expected[i].y2, 1e-9);
        EXPECT_EQ(drawn[i].c1.z, kHeight);
        EXPECT_EQ(drawn[i].c2.z, kHeight);
        EXPECT_EQ(drawn[i].drawFlags, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphs, FeedbackGlyph, testing::ValuesIn(kGlyphs),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
