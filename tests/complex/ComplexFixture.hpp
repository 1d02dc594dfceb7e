#pragma once
// A host with the linked add-on and its palette open, a project to build members in, and the user
// who selects them and answers the ID dialog and the clicks of a create command.

#include <string>
#include <vector>

#include "Host/ScriptedUser.hpp"
#include "PaletteFixture.hpp"
#include "ProjectBuilder.hpp"

namespace Tests {

class ComplexFixture : public PaletteFixture {
protected:
    void SetUp() override;

    // A straight single rebar of 3 m, lying (iPosition 1) unless told otherwise.
    API_Guid Rebar(Placement placement = {}, double position = 1.0);
    // A stirrup standing upright (iPosition 2) unless told otherwise.
    API_Guid Stirrup(Placement placement = {}, double position = 2.0);
    // Four lying rebars at the corners of a 0.3 m square and one upright stirrup, all selected.
    std::vector<API_Guid> SelectBeamMembers();

    // The user's answer to dialog 32511: the steps, then OK.
    void AnswerIdDialog(const std::u16string& id, std::vector<Host::DialogStep> before = {});
    void AnswerPoint(double x, double y);
    void CancelPoint();

    // Chooses Create in the push menu beside the label ("Crowning", "Beam", "Column").
    void ChooseCreate(std::u16string_view label);

    // The objects of a part in the project, in the order the project keeps them.
    std::vector<const Model::Element*> ObjectsOf(Part part);
    // The one object of a part; the test fails when there is not exactly one.
    const Model::Element& OnlyObjectOf(Part part);
    // An object's own value of a parameter as the host reads it.
    Model::NumberArray NumbersOf(const Model::Element& object, std::string_view name);
    Model::TextArray TextsOf(const Model::Element& object, std::string_view name);
    std::u16string TextOf(const Model::Element& object, std::string_view name);
    double NumberOf(const Model::Element& object, std::string_view name);
};

Host::DialogStep SetText(Int16 item, std::u16string text);
Host::DialogStep SetValue(Int16 item, Int32 value);
Host::DialogStep Click(Int16 item);

}  // namespace Tests
