/*
 * Works on the model in single passes, with no state of its own. Elements are looked up by GUID
 * and the result is dereferenced at once, so every GUID handed in must name an element of the
 * expected kind in that project. StraightBeams alone changes the project, and it returns nothing,
 * so its new beams have to be found there before StraightPictures can draw them.
 */
#include "StraightRoads.hpp"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

#include "GX/Jpeg.hpp"
#include "Model/Guids.hpp"

namespace Bench {
namespace {

// Clipper computes on integers, so lengths are multiplied by this factor first: 2.5 becomes
// 250000.
constexpr double kClipperScale = 100000.0;
constexpr Int32 kPictureWidth = 400;
constexpr Int32 kPictureHeight = 300;

ClipperLib::Path Rectangle(double x0, double y0, double x1, double y1)
{
    const auto scaled = [](double value) { return static_cast<ClipperLib::cInt>(value * kClipperScale); };
    return {{scaled(x0), scaled(y0)}, {scaled(x1), scaled(y0)}, {scaled(x1), scaled(y1)}, {scaled(x0), scaled(y1)}};
}

std::u16string Numbered(std::u16string prefix, std::size_t number)
{
    const std::string digits = std::to_string(number);
    return prefix + std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::size_t StraightWallSide(const Model::Project& project, const API_Guid& wallGuid)
{
    const Model::Wall& wall = *project.FindElement(wallGuid)->wall;
    const double length = std::hypot(wall.end.x - wall.begin.x, wall.end.y - wall.begin.y);
    ClipperLib::Paths openings;
    for (const API_Guid& window : wall.windows) {
        const Model::Opening& opening = *project.FindElement(window)->opening;
        openings.push_back(Rectangle(opening.position - opening.width / 2, opening.sill,
                                     opening.position + opening.width / 2, opening.sill + opening.height));
    }
    ClipperLib::Clipper clipper;
    clipper.AddPath(Rectangle(0.0, 0.0, length, wall.height), ClipperLib::ptSubject, true);
    clipper.AddPaths(openings, ClipperLib::ptClip, true);
    ClipperLib::Paths outcome;
    // The window rectangles all wind the same way, so where two overlap the winding number is 2:
    // non-zero still cuts that area, while even-odd would leave it standing. A wall with one
    // window clear of its edges gives two paths of 4 vertices, so 8.
    clipper.Execute(ClipperLib::ctDifference, outcome, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);
    std::size_t vertices = 0;
    for (const ClipperLib::Path& path : outcome)
        vertices += path.size();
    return vertices;
}

void StraightBeams(Model::Project& project, const std::vector<std::vector<API_Guid>>& members,
                   const std::string& beamPart)
{
    for (std::size_t b = 0; b < members.size(); ++b) {
        const std::u16string id = Numbered(u"S", b + 1);
        Model::NumberArray positions{0, 3, {}};
        std::vector<Model::Element> copies;
        for (std::size_t m = 0; m < members[b].size(); ++m) {
            Model::Element& member = *project.FindElement(members[b][m]);
            Model::FindParameter(member.object.parameters, "strIronID")->value =
                Numbered(id + u" - ", m + 1);
            positions.values.insert(positions.values.end(),
                                    {member.object.position.x, member.object.position.y, member.object.level});
            ++positions.rows;
            // Copied after the ID is written, so the copy in the detail drawing carries it too,
            // for example "S1 - 2" for the second member of the first group.
            copies.push_back(member);
        }
        // The beam starts as the first member and keeps its place and sizes, so a group must hold
        // at least one member.
        Model::Element beam = copies.front();
        beam.head.guid = Model::NewGuid();
        beam.object.libraryPart = beamPart;
        beam.object.parameters = {{"strIronID", id}, {"ironPos", positions}};
        project.AddElement(std::move(beam));
        Model::Database detail{Model::DatabaseType::DetailDrawing, Model::NewGuid(), id + u" beam", id};
        for (Model::Element& copy : copies) {
            copy.head.guid = Model::NewGuid();
            copy.database = detail.id;
            project.AddElement(std::move(copy));
        }
        project.databases.push_back(std::move(detail));
    }
}

void StraightPictures(const Model::Project& project, const std::vector<API_Guid>& beams,
                      const std::filesystem::path& folder)
{
    for (const API_Guid& guid : beams) {
        const Model::PlacedObject& beam = project.FindElement(guid)->object;
        Host::RgbPicture picture{kPictureWidth, kPictureHeight, {}};
        picture.pixels.assign(static_cast<std::size_t>(kPictureWidth) * kPictureHeight * 3, 255);
        // The footprint fills the middle of the picture, as the zoom to its box shows it.
        const double scale = std::min(kPictureWidth / beam.a, kPictureHeight / beam.b);
        // The smaller ratio lets the footprint fill one axis and fit on the other: a = 2 and b = 1
        // give min(200, 300) = 200, so 400 columns by 200 rows, filled from row 50 to 249. Both
        // sizes must be above zero.
        const auto columns = static_cast<Int32>(beam.a * scale);
        const auto rows = static_cast<Int32>(beam.b * scale);
        for (Int32 row = (kPictureHeight - rows) / 2; row < (kPictureHeight + rows) / 2; ++row) {
            auto* first = &picture.pixels[(static_cast<std::size_t>(row) * kPictureWidth + (kPictureWidth - columns) / 2) * 3];
            std::fill(first, first + static_cast<std::size_t>(columns) * 3, UInt8{0});
        }
        Host::WriteJpeg(folder / (std::to_string(guid.time_low) + ".jpg"), picture);
    }
}

}  // namespace Bench
