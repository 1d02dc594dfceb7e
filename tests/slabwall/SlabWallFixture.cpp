/*
 * Turns the user's expected actions into answers queued at the simulated host, and reads the
 * command's results back from its project. Nothing is shown or asked when an answer is queued; a
 * test queues all of them before it clicks, in the order the command will ask.
 */
#include "SlabWallFixture.hpp"

#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"

namespace Tests {

void SlabWallFixture::SetUp()
{
    // The override replaces the base's set-up, so it has to be called explicitly, and before the
    // palette is opened.
    PaletteFixture::SetUp();
    OpenFromMenu();
    SetAllRows(true);
}

void SlabWallFixture::AnswerSettings(std::optional<std::string> part, SettingsValues values)
{
    Host::Runtime::Get().user.Queue(Host::ObjectSettingsAnswer{false, std::move(part), std::move(values)});
}

void SlabWallFixture::CancelSettings() { Host::Runtime::Get().user.Queue(Host::ObjectSettingsAnswer{true, {}, {}}); }

void SlabWallFixture::AnswerAlert(short button)
{
    Host::Runtime::Get().user.Queue(Host::DialogAnswer{32520, {{Host::DialogStep::Action::Click, button, {}, 0}}});
}

void SlabWallFixture::AnswerPick(API_Coord at, std::vector<API_Coord3D> cursor)
{
    Host::Runtime::Get().user.Queue(Host::PointAnswer{std::move(cursor), API_Coord3D{at.x, at.y, 0}});
}

// An answer without a point stands for a cancelled pick.
void SlabWallFixture::CancelPick() { Host::Runtime::Get().user.Queue(Host::PointAnswer{{}, std::nullopt}); }

// Walls need one pick each, slabs none: a single wall takes three answers, a slab two.
void SlabWallFixture::DefineOneMeshLayer(const std::vector<API_Coord>& picks)
{
    AnswerSettings(std::nullopt);
    for (const API_Coord& pick : picks)
        AnswerPick(pick);
    AnswerAlert(1);
}

std::vector<API_Guid> SlabWallFixture::Objects()
{
    std::vector<API_Guid> objects;
    for (const Model::Element& element : host.Project().elements) {
        // Walls, slabs and openings share this list, so objects are told apart by their type.
        if (element.head.typeID == API_ObjectID)
            objects.push_back(element.head.guid);
    }
    return objects;
}

Model::NumberArray SlabWallFixture::Numbers(const API_Guid& object, std::string_view name)
{
    // Throws when the parameter holds another type, which fails the test.
    return std::get<Model::NumberArray>(project.ValueOf(object, name));
}

double SlabWallFixture::Number(const API_Guid& object, std::string_view name)
{
    return std::get<double>(project.ValueOf(object, name));
}

std::vector<std::string> SlabWallFixture::UndoSteps() const
{
    std::vector<std::string> steps;
    for (const std::string& text : Host::Runtime::Get().journal.TextsOf("undo"))
        steps.push_back(text);
    return steps;
}

}  // namespace Tests
