/*
 * Drags the open palette to different client sizes and checks where each row's control and label
 * end up, and which rows disappear. A case lists the sizes and the expected control positions; the
 * parameterised test walks the rows and compares both. A last test checks the layout that the
 * palette has right after opening, without any resize.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaletteFixture.hpp"

namespace {

enum class Label { None, Left, Centre };

// A case with fewer than seven control positions also claims that the remaining rows are hidden:
// Minimum40x40 lists one point, so rows 1 to 6 must not show.
struct LayoutCase {
    const char* name;
    std::vector<DG::Point> sizes;     // the client sizes the user drags the palette to, in order
    std::vector<DG::Point> controls;  // where the shown rows' controls go, row 0 first; the other rows are hidden
    Label label;                      // the label shown beside each shown row
    DG::Point labelOffset;            // where the label goes from the control
    short labelWidth;

    friend void PrintTo(const LayoutCase& testCase, std::ostream* out) { *out << testCase.name; }
};

// Line(0, 5, 33, 0) gives (0, 5), (33, 5) and so on to (198, 5), the seventh point being 6 steps
// of 33 along. The sums are computed as int, so braces need the casts back to short.
std::vector<DG::Point> Line(short x, short y, short xStep, short yStep, int count = 7)
{
    std::vector<DG::Point> points;
    for (int i = 0; i < count; ++i)
        points.push_back({static_cast<short>(x + i * xStep), static_cast<short>(y + i * yStep)});
    return points;
}

DG::Point Plus(DG::Point point, DG::Point offset)
{
    return {static_cast<short>(point.x + offset.x), static_cast<short>(point.y + offset.y)};
}

class PaletteLayout : public Tests::PaletteFixture, public testing::WithParamInterface<LayoutCase> {};

TEST_P(PaletteLayout, FitsTheRowsToTheClientArea)
{
    const LayoutCase& c = GetParam();
    OpenFromMenu();
    // The sizes are applied in turn and the checks run only after the last, so a case can shrink
    // the palette first and then see whether growing brings rows back.
    for (const DG::Point& size : c.sizes)
        ASSERT_TRUE(user.Resize(size.x, size.y));

    for (Int32 r = 0; r < VasalasPaletta::RowCount; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const PaletteRow& row = Row(r);
        const bool placed = static_cast<std::size_t>(r) < c.controls.size();
        EXPECT_EQ(row.Control().IsVisible(), placed);
        EXPECT_EQ(row.leftLabel->IsVisible(), placed && c.label == Label::Left);
        EXPECT_EQ(row.centerLabel->IsVisible(), placed && c.label == Label::Centre);
        // A hidden row has no expected position; its visibility has been checked by now, and
        // indexing controls with it would run past the end.
        if (!placed)
            continue;
        const DG::Point control = c.controls[static_cast<std::size_t>(r)];
        EXPECT_EQ(row.Control().GetRect().topLeft, control);
        if (c.label == Label::Left) {
            EXPECT_EQ(row.leftLabel->GetRect().topLeft, Plus(control, c.labelOffset));
            EXPECT_EQ(row.leftLabel->GetRect().width, c.labelWidth);
        } else if (c.label == Label::Centre) {
            EXPECT_EQ(row.centerLabel->GetRect().topLeft, Plus(control, c.labelOffset));
        }
    }
}

// In both Left cases the label is 31 narrower than the client area: 111 gives 80 and 80 gives 49.
// Going from 40 to 60 in height moves the icon line down only from 5 to 6. A drag to 10x10 must
// give the same layout as 40x40.
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, PaletteLayout,
    testing::Values(
        LayoutCase{"Wide111x350", {{111, 350}}, Line(0, 0, 0, 44), Label::Left, {33, 8}, 80},
        LayoutCase{"Tall60x350", {{60, 350}}, Line(15, 0, 0, 50), Label::Centre, {-11, 31}, 52},
        LayoutCase{"IconColumnWithLabels80x300", {{80, 300}}, Line(0, 0, 0, 43), Label::Left, {33, 8}, 49},
        LayoutCase{"Minimum40x40", {{40, 40}}, {{0, 5}}, Label::None, {}, 0},
        LayoutCase{"IconLine230x40", {{230, 40}}, Line(0, 5, 33, 0), Label::None, {}, 0},
        LayoutCase{"IconLineCentredNoFurtherThanTheCap230x60", {{230, 60}}, Line(0, 6, 33, 0), Label::None, {}, 0},
        LayoutCase{"SmallerThanTheMinimum", {{10, 10}}, {{0, 5}}, Label::None, {}, 0},
        LayoutCase{
            "GrowingAgainShowsTheHiddenRows", {{40, 40}, {111, 350}}, Line(0, 0, 0, 44), Label::Left, {33, 8}, 80}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class PaletteOpening : public Tests::PaletteFixture {};

TEST_F(PaletteOpening, LaysTheRowsOutWide)
{
    OpenFromMenu();
    const auto view = user.View();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->clientWidth, 111);
    EXPECT_EQ(view->clientHeight, 350);
    // Export is the seventh row, so with rows 44 apart it starts at 6 * 44 = 264.
    EXPECT_EQ(Row(VasalasPaletta::ExportRow).Control().GetRect().topLeft, (DG::Point{0, 264}));
    EXPECT_TRUE(Row(VasalasPaletta::ExportRow).leftLabel->IsVisible());
}

}  // namespace
