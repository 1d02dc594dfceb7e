/*
 * Runs the whole create command for a beam and examines the detail drawing it leaves in the
 * project. Create queues the dialog's answer and two points and then chooses the menu command,
 * which uses them up. The tests look at the new database, at the copies of the selected members in
 * it and at the user data that ties each member to its copy. Others make one host call fail and
 * check that the list is still placed on the floor plan and that the undo steps stay the same in
 * number.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "ComplexFixture.hpp"
#include "Host/Runtime.hpp"
#include "HostRecords.hpp"
#include "Model/Guids.hpp"
#include "ModelBounds.hpp"

namespace {

using Tests::Part;
using Tests::Reports;

// The GUID as it lies in memory, for comparison with the stretches of a stored link.
std::vector<unsigned char> BytesOf(const API_Guid& guid)
{
    std::vector<unsigned char> bytes(sizeof guid);
    std::memcpy(bytes.data(), &guid, sizeof guid);
    return bytes;
}

class DetailDrawing : public Tests::ComplexFixture {
protected:
    void Create(const std::u16string& id)
    {
        // The answers must be queued before the menu command, because the command runs through the
        // dialog and the points without returning to the test.
        AnswerIdDialog(id);
        AnswerPoint(10.0, 5.0);
        AnswerPoint(20.0, 5.0);
        ChooseCreate(u"Beam");
    }

    // Null unless the project holds exactly two databases, the one it starts with and one drawing.
    // The pointer leads into the project's own list, so take it after the command has run.
    const Model::Database* Drawing()
    {
        const auto& databases = host.Project().databases;
        return databases.size() == 2 ? &databases.back() : nullptr;
    }

    // The pointers lead into the project's element list and hold as long as no element is added or
    // removed.
    std::vector<const Model::Element*> ElementsIn(const API_Guid& database)
    {
        std::vector<const Model::Element*> elements;
        for (const Model::Element& element : host.Project().elements) {
            if (element.database == database)
                elements.push_back(&element);
        }
        return elements;
    }
};

TEST_F(DetailDrawing, CopiesLieFromTheMembersCornerAndShareTheirLinks)
{
    std::vector<API_Guid> members = SelectBeamMembers();
    members.push_back(project.Place(Part::Concrete, {.at = {-0.5, 0.2}}));
    const API_Guid group = Model::NewGuid();
    // One member is put in a group so that the end of the test can tell the copy, which must have
    // no group, from the member, which must keep its own.
    project.Element(members[1]).head.groupGuid = group;
    project.Select(members);
    // Larger than any coordinate used here, so the first member's bounds replace it.
    double xMin = 1e9;
    double yMin = 1e9;
    for (const API_Guid& member : members) {
        xMin = std::min(xMin, Tests::BoundsOf(member).xMin);
        yMin = std::min(yMin, Tests::BoundsOf(member).yMin);
    }
    Create(u"B12");
    ASSERT_TRUE(Reports().empty());
    const Model::Database* drawing = Drawing();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->type, Model::DatabaseType::DetailDrawing);
    EXPECT_EQ(drawing->name, u"B12 beam");
    EXPECT_EQ(drawing->referenceId, u"B12");
    EXPECT_EQ(host.Project().currentDatabase, project.FloorPlan());
    ASSERT_EQ(ElementsIn(drawing->id).size(), members.size()) << "the concrete block is copied too";

    for (const API_Guid& guid : members) {
        const Model::Element& member = project.Element(guid);
        ASSERT_TRUE(member.userData.has_value());
        EXPECT_EQ(member.userData->version, 256);
        EXPECT_EQ(member.userData->platformSign, 0x5757);
        EXPECT_EQ(member.userData->flags, 0u);
        const std::vector<unsigned char>& link = member.userData->bytes;
        ASSERT_EQ(link.size(), 48u);
        // A link is three GUIDs of 16 bytes: the member in bytes 0 to 15, its copy in 16 to 31 and
        // the drawing in 32 to 47.
        EXPECT_EQ(std::vector<unsigned char>(link.begin(), link.begin() + 16), BytesOf(guid));
        EXPECT_EQ(std::vector<unsigned char>(link.begin() + 32, link.end()), BytesOf(drawing->id));
        API_Guid copyGuid;
        std::memcpy(&copyGuid, link.data() + 16, sizeof copyGuid);
        const Model::Element& copy = project.Element(copyGuid);
        EXPECT_EQ(copy.database, drawing->id);
        ASSERT_TRUE(copy.userData.has_value());
        EXPECT_EQ(copy.userData->bytes, link) << "the same 48 bytes on the copy and its member";
        // Copies are shifted so that the lower left corner of all members' bounds falls on the
        // origin. With xMin at -1, for example, a member at x = 2 has its copy at x = 3. The
        // tolerance allows for rounding in the subtraction.
        EXPECT_NEAR(copy.object.position.x, member.object.position.x - xMin, 1e-12);
        EXPECT_NEAR(copy.object.position.y, member.object.position.y - yMin, 1e-12);
        EXPECT_EQ(copy.object.libraryPart, member.object.libraryPart);
        EXPECT_EQ(copy.elementId, member.elementId);
        EXPECT_EQ(copy.head.groupGuid, APINULLGuid);
    }
    EXPECT_EQ(project.Element(members[1]).head.groupGuid, group) << "the member stays in its group";
}

TEST_F(DetailDrawing, WhenItsWindowCannotBeOpenedNothingIsCopiedAndTheListIsStillPlaced)
{
    const std::vector<API_Guid> members = SelectBeamMembers();
    // Fails the next such call, made while the command runs. The drawing already exists by then,
    // so it stays in the project, empty, and the members get no links.
    Host::Runtime::Get().faults.FailNthCallOf("ACAPI_Automate", Tests::CallsOf("ACAPI_Automate") + 1, APIERR_GENERAL);
    Create(u"B12");
    ASSERT_NE(Drawing(), nullptr);
    EXPECT_TRUE(ElementsIn(Drawing()->id).empty());
    for (const API_Guid& member : members)
        EXPECT_FALSE(project.Element(member).userData.has_value());
    EXPECT_EQ(host.Undo().Steps().size(), 3u) << "no empty step for the copies";
    EXPECT_EQ(ObjectsOf(Part::List).size(), 1u);
    EXPECT_EQ(host.Project().currentDatabase, project.FloorPlan());
}

TEST_F(DetailDrawing, ADrawingTheHostRefusesIsReportedAndTheListIsStillPlaced)
{
    SelectBeamMembers();
    // Here the drawing itself is refused, so no second database appears; the command reports it
    // and goes on to the list.
    Host::Runtime::Get().faults.FailNthCallOf("NDAT", 1, APIERR_GENERAL);
    Create(u"B12");
    EXPECT_EQ(Reports(), std::vector<std::string>{"Can not create detail drawing!"});
    EXPECT_EQ(host.Project().databases.size(), 1u);
    EXPECT_EQ(ObjectsOf(Part::List).size(), 1u);
    EXPECT_EQ(host.Undo().Steps().size(), 3u);
}

TEST_F(DetailDrawing, AnIdWithAPercentSignIsTakenAsItIs)
{
    // The ID is built into the drawing's name and the list's text. Taken as a format, its percent
    // signs would be replaced or dropped, so each text is compared in full.
    SelectBeamMembers();
    Create(u"B%1%s");
    ASSERT_NE(Drawing(), nullptr);
    EXPECT_EQ(Drawing()->name, u"B%1%s beam");
    EXPECT_EQ(Drawing()->referenceId, u"B%1%s");
    EXPECT_EQ(OnlyObjectOf(Part::Beam).elementId, u"B%1%s");
    EXPECT_EQ(TextsOf(OnlyObjectOf(Part::List), "ironStringData").values.front(), u"B%1%s - 1");
    EXPECT_EQ(host.Undo().Steps()[1].name, u"[quarn] Reinforcement beam");
}

}  // namespace
