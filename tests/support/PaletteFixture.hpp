#pragma once
// A host with the linked add-on loaded, a project built in code to select from, and the user at the add-on's palette.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Host/PaletteUser.hpp"
#include "HostApp/Application.hpp"
#include "LinkedAddOn.hpp"
#include "ProjectBuilder.hpp"
#include "paletta/PaletteIdentity.hpp"
#include "paletta/PaletteInstance.hpp"
#include "paletta/VasalasPaletta.hpp"

namespace Tests {

// Whether each row's control is enabled, row 0 first.
using RowStates = std::vector<bool>;

class PaletteFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.Load(std::make_unique<LinkedAddOn>())); }

    // Opens the palette from the menu, as the user does.
    void OpenFromMenu() { ASSERT_TRUE(host.PickMenu(u"Reinforcement")); }

    // The add-on's palette; the test fails at once when there is none.
    VasalasPaletta& Palette() const;
    const PaletteRow& Row(Int32 row) const { return Palette().Rows().at(static_cast<std::size_t>(row)); }
    RowStates EnabledRows() const;
    void SetAllRows(bool enabled) const;

    Host::Application host;
    ProjectBuilder project{host};
    Host::PaletteUser user{PaletteGuid().ToAPIGuid()};
};

}  // namespace Tests
