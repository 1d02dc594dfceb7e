/*
 * Plays the user for the edit tests: it places members and complex elements, queues answers for
 * the dialogs and chooses the menu items. Answers have to be queued before the command that takes
 * them, since a command runs to its end within the choosing call. The remaining helpers read IDs,
 * drawings and journal lines back from the simulated host.
 */
#include "ComplexEditFixture.hpp"

#include <gtest/gtest.h>

#include "Host/Runtime.hpp"

namespace Tests {
namespace {

constexpr Int16 kPicker = 32512;

}  // namespace

void ComplexEditFixture::SetUp()
{
    ComplexFixture::SetUp();
    host.temporaryFolder = temporary.Path();
}

std::vector<API_Guid> ComplexEditFixture::PlaceBeamMembers(API_Coord corner, Int16 layer)
{
    std::vector<API_Guid> members;
    // Four rebars and one stirrup are the least that the edit of a beam accepts.
    for (const double y : {0.0, 0.1, 0.2, 0.3})
        members.push_back(Rebar({.at = {corner.x, corner.y + y}, .layer = layer}));
    members.push_back(Stirrup({.at = {corner.x + 1.0, corner.y}, .layer = layer}));
    return members;
}

API_Guid ComplexEditFixture::PlaceElement(Part part, const char16_t* id, API_Coord at, Int16 layer)
{
    return project.Place(part, {.at = at, .a = 2.0, .b = 1.0, .layer = layer, .id = id});
}

void ComplexEditFixture::CreateBeam(const std::vector<API_Guid>& members, const std::u16string& id)
{
    project.Select(members);
    // The answers are queued in the order in which the command asks: first the ID, then the point.
    AnswerIdDialogWithList(id, false);
    AnswerPoint(20.0, 20.0);
    ChooseCreate(u"Beam");
    // A leftover answer could be taken by a later dialog of the test. A failed ASSERT leaves this
    // helper but not the test that called it.
    ASSERT_EQ(Host::Runtime::Get().user.Pending(), 0u) << "the create command took every answer";
}

void ComplexEditFixture::ChooseEdit(std::u16string_view label) { ASSERT_TRUE(user.ChooseLabelled(label, 2)); }

void ComplexEditFixture::AnswerPicker(Int32 row, std::optional<bool> withCuttingList)
{
    // Item 4 is the list of elements and item 5 the cutting-list checkbox. The steps run in order,
    // so the click on button 1, which confirms, has to come last.
    Host::DialogAnswer answer{kPicker, {SetValue(4, row)}};
    // Without a choice the checkbox keeps the state the dialog gave it.
    if (withCuttingList)
        answer.steps.push_back(SetValue(5, *withCuttingList ? 1 : 0));
    answer.steps.push_back(Click(1));
    Host::Runtime::Get().user.Queue(std::move(answer));
}

void ComplexEditFixture::CancelDialog(Int16 dialogId)
{
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{dialogId, {Click(2)}});
}

void ComplexEditFixture::AnswerIdDialogWithList(const std::u16string& id, bool withCuttingList)
{
    AnswerIdDialog(id, {SetValue(7, withCuttingList ? 1 : 0)});
}

std::u16string ComplexEditFixture::IdOf(const API_Guid& object)
{
    // std::get throws if the parameter does not hold a text, so a wrong type fails the test.
    return std::get<std::u16string>(project.ValueOf(object, "strIronID"));
}

std::vector<API_Guid> ComplexEditFixture::ObjectsIn(const API_Guid& database)
{
    std::vector<API_Guid> objects;
    for (const Model::Element& element : host.Project().elements) {
        if (element.database == database && element.head.typeID == API_ObjectID)
            objects.push_back(element.head.guid);
    }
    return objects;
}

API_Guid ComplexEditFixture::DrawingWithReference(const std::u16string& reference)
{
    for (const Model::Database& database : host.Project().databases) {
        if (database.type == Model::DatabaseType::DetailDrawing && database.referenceId == reference)
            return database.id;
    }
    return APINULLGuid;
}

std::vector<std::string> ComplexEditFixture::ListViewLines()
{
    return Host::Runtime::Get().journal.TextsOf("list view");
}

}  // namespace Tests
