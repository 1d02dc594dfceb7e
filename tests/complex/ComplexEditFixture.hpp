#pragma once
// The user at the palette with complex elements and their members, for the edit commands: elements
// made by the create command or placed by hand, the host's temporary folder for their pictures, and
// the answers the user gives in the picker.

#include <optional>
#include <string>
#include <vector>

#include "ComplexFixture.hpp"
#include "TempFolder.hpp"

namespace Tests {

class ComplexEditFixture : public ComplexFixture {
protected:
    void SetUp() override;

    // Four lying rebars from the corner up, 0.1 m apart, and an upright stirrup 1 m to the right:
    // a beam's members, the stirrup last.
    std::vector<API_Guid> PlaceBeamMembers(API_Coord corner, Int16 layer = 1);
    // A complex object of the part placed by hand, with its ID and a 2 x 1 plan box.
    API_Guid PlaceElement(Part part, const char16_t* id, API_Coord at = {}, Int16 layer = 1);
    // Creates a beam from the members with the Create item of the Beam push menu: the ID, no cutting
    // list, placed at (20, 20).
    void CreateBeam(const std::vector<API_Guid>& members, const std::u16string& id);

    // The user chooses Edit in the push menu beside the label, which runs the edit command.
    void ChooseEdit(std::u16string_view label);
    // The user's answers in the picker: the row (from 1) and, when given, the cutting-list choice.
    static void AnswerPicker(Int32 row, std::optional<bool> withCuttingList = std::nullopt);
    static void CancelDialog(Int16 dialogId);
    // The ID dialog's answer with the cutting-list choice.
    void AnswerIdDialogWithList(const std::u16string& id, bool withCuttingList);

    std::u16string IdOf(const API_Guid& object);
    // The objects of a database, in the host's order.
    std::vector<API_Guid> ObjectsIn(const API_Guid& database);
    // The detail drawing with the reference ID, or the null GUID.
    API_Guid DrawingWithReference(const std::u16string& reference);
    // The lines hostsim prints of the list views of the dialogs shown.
    static std::vector<std::string> ListViewLines();

    TempFolder temporary;
};

}  // namespace Tests
