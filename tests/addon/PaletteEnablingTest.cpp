/*
 * Checks which palette rows are enabled for a given selection. Two paths lead there: a selection
 * change while the palette is open, where the first element decides, and opening the palette over
 * an existing selection, where all the elements count. Each path has its own parameterised suite
 * over the same kind of case, and the plain tests at the end cover failing host calls and a
 * missing palette.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaletteFixture.hpp"
#include "api/ServiceCodes.hpp"

namespace {

// Rows: Crowning, Beam, Column, Slab, Wall, Cutting List, Export.
constexpr bool on = true;
constexpr bool off = false;

struct SelectionCase {
    const char* name;
    std::vector<API_ElemTypeID> selected;  // in selection order
    Tests::RowStates rows;

    // GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
    // place of its raw bytes.
    friend void PrintTo(const SelectionCase& testCase, std::ostream* out) { *out << testCase.name; }
};

class PaletteSelectionFixture : public Tests::PaletteFixture, public testing::WithParamInterface<SelectionCase> {
protected:
    void SelectElementsOfTheCase()
    {
        std::vector<API_Guid> elements;
        // Elements are placed and selected in the listed order, which is all that tells
        // SlabThenWall from WallThenSlab.
        for (const API_ElemTypeID type : GetParam().selected)
            elements.push_back(project.PlaceElement(type));
        host.Select(elements);
    }
};

class SelectionChange : public PaletteSelectionFixture {};

TEST_P(SelectionChange, EnablesTheRowsForTheElementTheHostPasses)
{
    OpenFromMenu();
    // Starting once from all enabled and once from all disabled shows that the handler sets rows
    // both ways, and does not merely switch some off.
    for (const bool start : {true, false}) {
        SetAllRows(start);
        SelectElementsOfTheCase();
        EXPECT_EQ(EnabledRows(), GetParam().rows) << "from every row " << (start ? "enabled" : "disabled");
    }
}

INSTANTIATE_TEST_SUITE_P(
    ElementTypes, SelectionChange,
    testing::Values(SelectionCase{"Object", {API_ObjectID}, {on, on, on, off, off, on, on}},
                    SelectionCase{"Slab", {API_SlabID}, {on, on, on, on, off, on, off}},
                    SelectionCase{"Wall", {API_WallID}, {on, on, on, off, on, on, off}},
                    SelectionCase{"Window", {API_WindowID}, {on, on, on, off, off, on, off}},
                    SelectionCase{"SlabThenWall", {API_SlabID, API_WallID}, {on, on, on, on, off, on, off}},
                    SelectionCase{"WallThenSlab", {API_WallID, API_SlabID}, {on, on, on, off, on, on, off}},
                    SelectionCase{"Nothing", {}, {off, off, off, off, off, on, off}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class EnablingAtOpen : public PaletteSelectionFixture {};

TEST_P(EnablingAtOpen, DisablesWhatTheWholeSelectionRulesOut)
{
    // The selection is made before a palette exists, so the row states can come only from the
    // opening itself.
    SelectElementsOfTheCase();
    OpenFromMenu();
    EXPECT_EQ(EnabledRows(), GetParam().rows);
}

// ASlabAndARebar turns off both Slab and Export, since neither type covers the whole selection;
// two elements of one type keep their row.
INSTANTIATE_TEST_SUITE_P(
    Selections, EnablingAtOpen,
    testing::Values(SelectionCase{"TwoSlabs", {API_SlabID, API_SlabID}, {on, on, on, on, off, on, off}},
                    SelectionCase{"ASlabAndARebar", {API_SlabID, API_ObjectID}, {on, on, on, off, off, on, off}},
                    SelectionCase{"TwoWalls", {API_WallID, API_WallID}, {on, on, on, off, on, on, off}},
                    SelectionCase{"TwoObjects", {API_ObjectID, API_ObjectID}, {on, on, on, off, off, on, on}},
                    SelectionCase{"Nothing", {}, {off, off, off, off, off, on, off}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

class PaletteEnabling : public Tests::PaletteFixture {};

TEST_F(PaletteEnabling, AFailingSelectionQueryLeavesOnlyTheCuttingList)
{
    host.Select({project.PlaceElement(API_SlabID)});
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Selection_Get", 1, APIERR_GENERAL);
    OpenFromMenu();
    // The same rows as for an empty selection, although a slab is selected.
    EXPECT_EQ(EnabledRows(), (Tests::RowStates{off, off, off, off, off, on, off}));
}

TEST_F(PaletteEnabling, AnEntryTheHostCannotReadCountsAsNoSlabWallOrObject)
{
    OpenFromMenu();
    // The fault is set after opening, so it meets the read made for the selection change.
    // Crowning, Beam and Column stay on because something is still selected.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Goodies", 1, APIERR_GENERAL);
    host.Select({project.PlaceElement(API_SlabID)});
    EXPECT_EQ(EnabledRows(), (Tests::RowStates{on, on, on, off, off, on, off}));
}

TEST_F(PaletteEnabling, ASelectionChangeWithoutAPaletteIsHarmless)
{
    host.Select({project.PlaceElement(API_WallID)});
    EXPECT_EQ(GetPalette(), nullptr);
}

}  // namespace
