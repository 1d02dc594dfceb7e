#pragma once
// The user at the add-on's palette with slabs and walls to reinforce: the answers the Slab and Wall
// command asks for, and what it leaves in the project.

#include <optional>
#include <string>
#include <vector>

#include "PaletteFixture.hpp"

namespace Tests {

using SettingsValues = std::vector<std::pair<std::string, std::variant<double, std::u16string>>>;

class SlabWallFixture : public PaletteFixture {
protected:
    void SetUp() override;

    // The settings dialog answered with OK on the part (a name or unique ID; none keeps the tool's)
    // with these values, or cancelled.
    void AnswerSettings(std::optional<std::string> part, SettingsValues values = {});
    void CancelSettings();
    // Alert 32520: 1 no more layers, 2 one more.
    void AnswerAlert(short button);
    void AnswerPick(API_Coord at, std::vector<API_Coord3D> cursor = {});
    void CancelPick();
    // One mesh layer: the dialog on its preset part and the alert's finish; walls pick at the points.
    void DefineOneMeshLayer(const std::vector<API_Coord>& picks = {});

    void ClickSlab() { ASSERT_TRUE(user.ClickLabelled(u"Slab")); }
    void ClickWall() { ASSERT_TRUE(user.ClickLabelled(u"Wall")); }

    // The objects in the order they were created.
    std::vector<API_Guid> Objects();
    Model::NumberArray Numbers(const API_Guid& object, std::string_view name);
    double Number(const API_Guid& object, std::string_view name);
    const Model::PlacedObject& Placed(const API_Guid& object) { return project.Element(object).object; }
    std::vector<std::string> UndoSteps() const;
};

}  // namespace Tests
