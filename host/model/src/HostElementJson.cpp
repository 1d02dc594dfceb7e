/*
 * Reads and writes the part of an element's JSON that depends on its type (wall, slab, window or
 * door), along with its links and observed flag. The element's type must be set before its fields
 * are read or written, as it selects them. An opening's JSON names its wall, while a wall's JSON
 * does not list its openings; ConnectOpenings restores those lists once all elements are in the
 * project. Field names here have to agree between HostElementFields, the reader and the writer.
 */
#include "Model/HostElementJson.hpp"

#include "GS/Guid.hpp"
#include "GuidJson.hpp"
#include "JsonWriter.hpp"
#include "Model/ProjectFile.hpp"
#include "ModelValueJson.hpp"

namespace Model {
namespace {

template <class Field>
API_Coord CoordOf(const Field& node)
{
    const auto xy = node.Elements(2);
    return {xy[0].Number(), xy[1].Number()};
}
void WriteCoord(const API_Coord& c, JsonWriter& writer)
{
    writer.BeginArray();
    writer.Number(c.x);
    writer.Number(c.y);
    writer.EndArray();
}

// Entry 0 of the coordinates and of the contour ends is a placeholder and is not written;
// ReadPolygon gets it back from a fresh Polygon. Indexes in "ends" and "arcs" therefore count the
// written coordinates from 1.
void WritePolygon(const Polygon& polygon, JsonWriter& writer)
{
    writer.BeginObject();
    writer.Key("coords");
    writer.BeginArray();
    for (std::size_t i = 1; i < polygon.coords.size(); ++i)
        WriteCoord(polygon.coords[i], writer);
    writer.EndArray();
    writer.Key("ends");
    writer.BeginArray();
    for (std::size_t k = 1; k < polygon.contourEnds.size(); ++k)
        writer.Integer(polygon.contourEnds[k]);
    writer.EndArray();
    writer.Key("arcs");
    writer.BeginArray();
    for (const API_PolyArc& arc : polygon.arcs) {
        writer.BeginArray();
        writer.Integer(arc.begIndex);
        writer.Integer(arc.endIndex);
        writer.Number(arc.arcAngle);
        writer.EndArray();
    }
    writer.EndArray();
    writer.EndObject();
}

void WriteNumber(std::string_view key, double value, JsonWriter& writer)
{
    writer.Key(key);
    writer.Number(value);
}

// Only the two end points are required. Any other missing field leaves the wall's value as it was,
// so the defaults are those of the Wall passed in.
void WallFromJson(const JsonTextField& node, Wall& wall)
{
    wall.begin = ModelPointOf(node.At("begin"));
    wall.end = ModelPointOf(node.At("end"));
    wall.height = ModelValueOr(node, "height", wall.height);
    wall.thickness = ModelValueOr(node, "thickness", wall.thickness);
    wall.bottomOffset = ModelValueOr(node, "bottomOffset", wall.bottomOffset);
    wall.geometryKind = node.IntegerOr<Int32>("geometryKind", wall.geometryKind);
    wall.profileKind = node.IntegerOr<Int32>("profileKind", wall.profileKind);
    // Angles, not lengths: they need only be finite and are not held to the model's range.
    if (const auto slant = node.Find("slant")) {
        const auto angles = slant->Elements(2);
        wall.slantAlpha = angles[0].Number();
        wall.slantBeta = angles[1].Number();
    }
    // Corners are appended, so the wall must come in with an empty outline.
    if (const auto outline = node.Find("outline")) {
        for (const JsonTextField& corner : outline->Elements())
            wall.outline.push_back(ModelPointOf(corner));
    }
}

void WriteWall(const Wall& wall, JsonWriter& writer)
{
    writer.Key("begin");
    WriteCoord(wall.begin, writer);
    writer.Key("end");
    WriteCoord(wall.end, writer);
    WriteNumber("height", wall.height, writer);
    WriteNumber("thickness", wall.thickness, writer);
    WriteNumber("bottomOffset", wall.bottomOffset, writer);
    writer.Key("geometryKind");
    writer.Integer(wall.geometryKind);
    writer.Key("profileKind");
    writer.Integer(wall.profileKind);
    writer.Key("slant");
    writer.BeginArray();
    writer.Number(wall.slantAlpha);
    writer.Number(wall.slantBeta);
    writer.EndArray();
    // Left out when empty; the wall then loads without one and OutlineOf derives the corners from
    // its end points and thickness.
    if (!wall.outline.empty()) {
        writer.Key("outline");
        writer.BeginArray();
        for (const API_Coord& corner : wall.outline)
            WriteCoord(corner, writer);
        writer.EndArray();
    }
}

// Every contour ends after the one before, at a coordinate the polygon has, with at least three
// corners; arcs join coordinates. A polygon of the project file keeps to the model's range, one of a
// session's edit is left to the host's edit to refuse.
enum class PolygonValues { AsWritten, WithinModel };

// Coordinates are read first, because the bounds for contour ends and arcs come from their number.
template <class Field>
Polygon ReadPolygon(const Field& node, PolygonValues values)
{
    const bool withinModel = values == PolygonValues::WithinModel;
    node.RefuseUnknownMembers({"coords", "ends", "arcs"});
    Polygon polygon;
    for (const Field& coord : node.At("coords").Elements())
        polygon.coords.push_back(withinModel ? ModelPointOf(coord) : CoordOf(coord));
    // The index of the last coordinate, not their count, because of the placeholder at 0: four
    // coordinates in the file give 4.
    const auto last = static_cast<Int32>(polygon.coords.size()) - 1;
    const Field ends = node.At("ends");
    // At least one contour is required.
    for (const Field& end : ends.Elements(1, polygon.coords.size())) {
        // A contour takes its corners plus a closing coordinate, four at the least. A triangle in
        // coordinates 1 to 4 ends at 4, and a hole after it at 8 or later. When too few
        // coordinates remain, the lower bound passes the upper one and every value is refused.
        const auto number = static_cast<Int32>(end.IntegerWithin(polygon.contourEnds.back() + 4, last));
        polygon.contourEnds.push_back(number);
    }
    // May be missing, though WritePolygon writes it even when empty.
    if (const auto arcs = node.Find("arcs")) {
        for (const Field& arc : arcs->Elements()) {
            const auto fields = arc.Elements(3);
            // Arc indexes start at 1, so the placeholder can't be an arc's end.
            polygon.arcs.push_back({static_cast<Int32>(fields[0].IntegerWithin(1, last)),
                                    static_cast<Int32>(fields[1].IntegerWithin(1, last)),
                                    withinModel ? ArcAngleOf(fields[2]) : fields[2].Number()});
        }
    }
    return polygon;
}

}  // namespace

// Structure is checked as strictly as in a project file; coordinates and arc angles need only be
// finite.
Polygon PolygonFromJson(const JsonField& node) { return ReadPolygon(node, PolygonValues::AsWritten); }

// The views point to string literals, so the list stays valid after the call. A type without data
// of its own still has the two common fields.
std::vector<std::string_view> HostElementFields(API_ElemTypeID type)
{
    std::vector<std::string_view> fields{"links", "observed"};
    switch (type) {
    case API_WallID:
        fields.insert(fields.end(), {"begin", "end", "height", "thickness", "bottomOffset", "geometryKind",
                                     "profileKind", "slant", "outline"});
        break;
    case API_SlabID:
        fields.insert(fields.end(), {"thickness", "level", "offsetFromTop", "polygon"});
        break;
    case API_WindowID:
    case API_DoorID:
        fields.insert(fields.end(), {"wall", "position", "sill", "width", "height"});
        break;
    default:
        break;
    }
    return fields;
}

// Fills an element whose head is already set. Links are appended in the file's order, which is the
// order linked, so the element should start without any.
void HostElementFromJson(const JsonTextField& node, Element& element)
{
    switch (element.head.typeID) {
    case API_WallID:
        WallFromJson(node, *element.wall);
        break;
    case API_SlabID:
        element.slab->thickness = ModelValueOr(node, "thickness", element.slab->thickness);
        element.slab->level = ModelValueOr(node, "level", element.slab->level);
        element.slab->offsetFromTop = ModelValueOr(node, "offsetFromTop", element.slab->offsetFromTop);
        element.slab->polygon = ReadPolygon(node.At("polygon"), PolygonValues::WithinModel);
        break;
    case API_WindowID:
    case API_DoorID:
        // The wall is required, and missing measures become 0. Whether the GUID names a wall is
        // left to ConnectOpenings, since that wall may come later in the file.
        element.opening = {GuidOf(node.At("wall")), ModelValueOr(node, "position", 0.0),
                           ModelValueOr(node, "sill", 0.0), ModelValueOr(node, "width", 0.0),
                           ModelValueOr(node, "height", 0.0)};
        break;
    default:
        break;
    }
    if (const auto links = node.Find("links")) {
        for (const JsonTextField& linked : links->Elements())
            element.links.push_back(GuidOf(linked));
    }
    element.observed = node.BooleanOr("observed", false);
}

// Empty links and a false observed flag are left out, which the reader takes as the same values.
void WriteHostElement(const Element& element, JsonWriter& writer)
{
    switch (element.head.typeID) {
    case API_WallID:
        WriteWall(*element.wall, writer);
        break;
    case API_SlabID:
        WriteNumber("thickness", element.slab->thickness, writer);
        WriteNumber("level", element.slab->level, writer);
        WriteNumber("offsetFromTop", element.slab->offsetFromTop, writer);
        writer.Key("polygon");
        WritePolygon(element.slab->polygon, writer);
        break;
    case API_WindowID:
    case API_DoorID:
        writer.Key("wall");
        writer.Guid(element.opening->wall);
        WriteNumber("position", element.opening->position, writer);
        WriteNumber("sill", element.opening->sill, writer);
        WriteNumber("width", element.opening->width, writer);
        WriteNumber("height", element.opening->height, writer);
        break;
    default:
        break;
    }
    if (!element.links.empty()) {
        writer.Key("links");
        writer.BeginArray();
        for (const API_Guid& linked : element.links)
            writer.Guid(linked);
        writer.EndArray();
    }
    if (element.observed) {
        writer.Key("observed");
        writer.Boolean(true);
    }
}

// Call it once, when every element is in the project: each call appends, so a second would list
// the openings twice. The lists follow the project's element order.
void ConnectOpenings(Project& project)
{
    for (const Element& opening : project.elements) {
        const API_ElemTypeID type = opening.head.typeID;
        if (type != API_WindowID && type != API_DoorID)
            continue;
        // Adding to the wall's lists moves no element, so the loop's references stay valid.
        Element* wall = project.FindElement(opening.opening->wall);
        if (wall == nullptr || wall->head.typeID != API_WallID)
            throw ProjectFileError("a window or door must name a wall of the project");
        (type == API_WindowID ? wall->wall->windows : wall->wall->doors).push_back(opening.head.guid);
    }
}

}  // namespace Model
