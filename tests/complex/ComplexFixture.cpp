/*
 * Builds the scene the element tests share and reads back what the add-on made of it. Members are
 * placed through the project builder, and the user's answers are queued on the host runtime, so a
 * test queues them before ChooseCreate starts the command that uses them up. The typed readers go
 * through std::get: a parameter stored as another type throws std::bad_variant_access and fails
 * the test.
 */
#include "ComplexFixture.hpp"

#include <gtest/gtest.h>

#include "Host/Runtime.hpp"

namespace Tests {

void ComplexFixture::SetUp()
{
    PaletteFixture::SetUp();
    OpenFromMenu();
    SetAllRows(true);
}

API_Guid ComplexFixture::Rebar(Placement placement, double position)
{
    // The defaults go behind the caller's parameters, so a placement that brings its own ironData
    // carries that name twice, the caller's entry first.
    placement.parameters.push_back({"iPosition", position});
    placement.parameters.push_back({"ironData", Model::NumberArray{1, 1, {3.0}}});
    return project.Place(Part::Rebar, std::move(placement));
}

API_Guid ComplexFixture::Stirrup(Placement placement, double position)
{
    placement.parameters.push_back({"iPosition", position});
    return project.Place(Part::Stirrup, std::move(placement));
}

std::vector<API_Guid> ComplexFixture::SelectBeamMembers()
{
    // The members come back in this order, so front() is the rebar at the origin and the stirrup
    // is last.
    std::vector<API_Guid> members{Rebar({.at = {0.0, 0.0}}), Rebar({.at = {0.3, 0.0}}), Rebar({.at = {0.0, 0.3}}),
                                  Rebar({.at = {0.3, 0.3}}), Stirrup({.at = {0.0, 0.0}})};
    project.Select(members);
    return members;
}

void ComplexFixture::AnswerIdDialog(const std::u16string& id, std::vector<Host::DialogStep> before)
{
    Host::DialogAnswer answer{32511, std::move(before)};
    // The ID is set after the caller's steps, so a step in before that writes item 4 is
    // overwritten.
    answer.steps.push_back(SetText(4, id));
    answer.steps.push_back(Click(1));
    Host::Runtime::Get().user.Queue(std::move(answer));
}

void ComplexFixture::AnswerPoint(double x, double y)
{
    Host::Runtime::Get().user.Queue(Host::PointAnswer{{}, API_Coord3D{x, y, 0.0}});
}

void ComplexFixture::CancelPoint() { Host::Runtime::Get().user.Queue(Host::PointAnswer{}); }

// A failed ASSERT_TRUE leaves only this helper; the calling test runs on with the failure
// recorded.
void ComplexFixture::ChooseCreate(std::u16string_view label) { ASSERT_TRUE(user.ChooseLabelled(label, 1)); }

std::vector<const Model::Element*> ComplexFixture::ObjectsOf(Part part)
{
    // The ID is read at the time of the call, so a test that changes the part's uniqueId also
    // changes which objects match.
    const std::string& uniqueId = project.LibraryPartOf(part).uniqueId;
    std::vector<const Model::Element*> objects;
    for (const Model::Element& element : host.Project().elements) {
        if (element.head.typeID == API_ObjectID && element.object.libraryPart == uniqueId)
            objects.push_back(&element);
    }
    return objects;
}

const Model::Element& ComplexFixture::OnlyObjectOf(Part part)
{
    const std::vector<const Model::Element*> objects = ObjectsOf(part);
    // An exception is used because the fatal assertions of GoogleTest need a function returning
    // void, and this one returns a reference.
    if (objects.size() != 1)
        throw std::runtime_error("not exactly one object of the part");
    return *objects.front();
}

Model::NumberArray ComplexFixture::NumbersOf(const Model::Element& object, std::string_view name)
{
    return std::get<Model::NumberArray>(project.ValueOf(object.head.guid, name));
}

Model::TextArray ComplexFixture::TextsOf(const Model::Element& object, std::string_view name)
{
    return std::get<Model::TextArray>(project.ValueOf(object.head.guid, name));
}

std::u16string ComplexFixture::TextOf(const Model::Element& object, std::string_view name)
{
    return std::get<std::u16string>(project.ValueOf(object.head.guid, name));
}

double ComplexFixture::NumberOf(const Model::Element& object, std::string_view name)
{
    return std::get<double>(project.ValueOf(object.head.guid, name));
}

Host::DialogStep SetText(Int16 item, std::u16string text)
{
    return {Host::DialogStep::Action::SetText, item, std::move(text), 0};
}

Host::DialogStep SetValue(Int16 item, Int32 value) { return {Host::DialogStep::Action::SetValue, item, {}, value}; }

Host::DialogStep Click(Int16 item) { return {Host::DialogStep::Action::Click, item, {}, 0}; }

}  // namespace Tests
