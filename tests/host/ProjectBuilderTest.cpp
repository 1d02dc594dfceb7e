/*
 * Checks that ProjectBuilder sets up projects as a user would, with layers, stories, windows and
 * placed elements. Placing an object fills in what the caller leaves out, runs the part's script
 * and puts the element into the window that is open at that moment.
 */
#include <gtest/gtest.h>

#include "HostApp/Application.hpp"
#include "ProjectBuilder.hpp"

namespace {

TEST(ProjectBuilder, PlacesObjectsAsTheUserDoes)
{
    Host::Application host;
    Tests::ProjectBuilder project(host);
    const Int16 rebars = project.AddLayer("Rebars", Model::kLayerLocked);
    const Int16 upper = project.AddStory("Upper floor", 3.0);
    const API_Guid rebar =
        project.Place(Tests::Part::Rebar, {.at = {1, 2}, .layer = rebars, .story = upper, .id = u"A9"});

    const Model::Element& element = project.Element(rebar);
    EXPECT_EQ(element.head.layer, rebars);
    EXPECT_EQ(element.head.floorInd, upper);
    // The placement gives no size, so this value can come only from the part.
    EXPECT_EQ(element.object.a, 3.0) << "the part's size";
    EXPECT_EQ(project.ValueOf(rebar, "strIronID"), Model::ParameterValue(u"A9"));
    const auto listing = std::get<Model::NumberArray>(project.ValueOf(rebar, "ironListingData"));
    EXPECT_EQ(listing.values.at(1), 3.0) << "its script ran";

    // A second builder on the same host must find the library already there.
    Tests::ProjectBuilder again(host);
    EXPECT_EQ(host.Project().libraries.size(), 1u) << "the library is added once";
}

TEST(ProjectBuilder, NewElementsGoIntoTheCurrentWindow)
{
    Host::Application host;
    Tests::ProjectBuilder project(host);
    const API_Guid detail = project.AddDetailDrawing(u"B1 beam", u"B1");
    // Adding a drawing is not enough; it has to be opened before new elements go into it.
    project.OpenWindow(detail);
    EXPECT_EQ(project.Element(project.Place(Tests::Part::Stirrup)).database, detail);
    EXPECT_EQ(project.Element(project.PlaceElement(API_WallID)).database, detail);
    project.OpenWindow(project.FloorPlan());
    EXPECT_EQ(project.Element(project.Place(Tests::Part::List)).database, project.FloorPlan());
}

}  // namespace
