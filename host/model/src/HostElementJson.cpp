#include "Model/HostElementJson.hpp"

#include "GS/Guid.hpp"
#include "GuidJson.hpp"
#include "Model/ProjectFile.hpp"
#include "ModelValueJson.hpp"

namespace Model {
namespace {

using nlohmann::json;

API_Coord CoordOf(const JsonField& node)
{
    const auto xy = node.Elements(2);
    return {xy[0].Number(), xy[1].Number()};
}
json ToJson(const API_Coord& c) { return {c.x, c.y}; }

json PolygonToJson(const Polygon& polygon)
{
    json node = {{"coords", json::array()}, {"ends", json::array()}, {"arcs", json::array()}};
    for (std::size_t i = 1; i < polygon.coords.size(); ++i)
        node["coords"].push_back(ToJson(polygon.coords[i]));
    for (std::size_t k = 1; k < polygon.contourEnds.size(); ++k)
        node["ends"].push_back(polygon.contourEnds[k]);
    for (const API_PolyArc& arc : polygon.arcs)
        node["arcs"].push_back({arc.begIndex, arc.endIndex, arc.arcAngle});
    return node;
}

void WallFromJson(const JsonField& node, Wall& wall)
{
    wall.begin = ModelPointOf(node.At("begin"));
    wall.end = ModelPointOf(node.At("end"));
    wall.height = ModelValueOr(node, "height", wall.height);
    wall.thickness = ModelValueOr(node, "thickness", wall.thickness);
    wall.bottomOffset = ModelValueOr(node, "bottomOffset", wall.bottomOffset);
    wall.geometryKind = node.IntegerOr<Int32>("geometryKind", wall.geometryKind);
    wall.profileKind = node.IntegerOr<Int32>("profileKind", wall.profileKind);
    if (const auto slant = node.Find("slant")) {
        const auto angles = slant->Elements(2);
        wall.slantAlpha = angles[0].Number();
        wall.slantBeta = angles[1].Number();
    }
    if (const auto outline = node.Find("outline")) {
        for (const JsonField& corner : outline->Elements())
            wall.outline.push_back(ModelPointOf(corner));
    }
}

void WallToJson(const Wall& wall, json& node)
{
    node["begin"] = ToJson(wall.begin);
    node["end"] = ToJson(wall.end);
    node["height"] = wall.height;
    node["thickness"] = wall.thickness;
    node["bottomOffset"] = wall.bottomOffset;
    node["geometryKind"] = wall.geometryKind;
    node["profileKind"] = wall.profileKind;
    node["slant"] = {wall.slantAlpha, wall.slantBeta};
    if (!wall.outline.empty()) {
        node["outline"] = json::array();
        for (const API_Coord& corner : wall.outline)
            node["outline"].push_back(ToJson(corner));
    }
}

// Every contour ends after the one before, at a coordinate the polygon has, with at least three
// corners; arcs join coordinates. A polygon of the project file keeps to the model's range, one of a
// session's edit is left to the host's edit to refuse.
enum class PolygonValues { AsWritten, WithinModel };

Polygon ReadPolygon(const JsonField& node, PolygonValues values)
{
    const bool withinModel = values == PolygonValues::WithinModel;
    node.RefuseUnknownMembers({"coords", "ends", "arcs"});
    Polygon polygon;
    for (const JsonField& coord : node.At("coords").Elements())
        polygon.coords.push_back(withinModel ? ModelPointOf(coord) : CoordOf(coord));
    const auto last = static_cast<Int32>(polygon.coords.size()) - 1;
    const JsonField ends = node.At("ends");
    for (const JsonField& end : ends.Elements(1, polygon.coords.size())) {
        const auto number = static_cast<Int32>(end.IntegerWithin(polygon.contourEnds.back() + 4, last));
        polygon.contourEnds.push_back(number);
    }
    if (const auto arcs = node.Find("arcs")) {
        for (const JsonField& arc : arcs->Elements()) {
            const auto fields = arc.Elements(3);
            polygon.arcs.push_back({static_cast<Int32>(fields[0].IntegerWithin(1, last)),
                                    static_cast<Int32>(fields[1].IntegerWithin(1, last)),
                                    withinModel ? ArcAngleOf(fields[2]) : fields[2].Number()});
        }
    }
    return polygon;
}

}  // namespace

Polygon PolygonFromJson(const JsonField& node) { return ReadPolygon(node, PolygonValues::AsWritten); }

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

void HostElementFromJson(const JsonField& node, Element& element)
{
    switch (element.head.typeID) {
    case API_WallID:
        WallFromJson(node, element.wall);
        break;
    case API_SlabID:
        element.slab.thickness = ModelValueOr(node, "thickness", element.slab.thickness);
        element.slab.level = ModelValueOr(node, "level", element.slab.level);
        element.slab.offsetFromTop = ModelValueOr(node, "offsetFromTop", element.slab.offsetFromTop);
        element.slab.polygon = ReadPolygon(node.At("polygon"), PolygonValues::WithinModel);
        break;
    case API_WindowID:
    case API_DoorID:
        element.opening = {GuidOf(node.At("wall")), ModelValueOr(node, "position", 0.0),
                           ModelValueOr(node, "sill", 0.0), ModelValueOr(node, "width", 0.0),
                           ModelValueOr(node, "height", 0.0)};
        break;
    default:
        break;
    }
    if (const auto links = node.Find("links")) {
        for (const JsonField& linked : links->Elements())
            element.links.push_back(GuidOf(linked));
    }
    element.observed = node.BooleanOr("observed", false);
}

void HostElementToJson(const Element& element, json& node)
{
    switch (element.head.typeID) {
    case API_WallID:
        WallToJson(element.wall, node);
        break;
    case API_SlabID:
        node["thickness"] = element.slab.thickness;
        node["level"] = element.slab.level;
        node["offsetFromTop"] = element.slab.offsetFromTop;
        node["polygon"] = PolygonToJson(element.slab.polygon);
        break;
    case API_WindowID:
    case API_DoorID:
        node["wall"] = TextOf(element.opening.wall);
        node["position"] = element.opening.position;
        node["sill"] = element.opening.sill;
        node["width"] = element.opening.width;
        node["height"] = element.opening.height;
        break;
    default:
        break;
    }
    if (!element.links.empty()) {
        node["links"] = json::array();
        for (const API_Guid& linked : element.links)
            node["links"].push_back(TextOf(linked));
    }
    if (element.observed)
        node["observed"] = true;
}

void ConnectOpenings(Project& project)
{
    for (const Element& opening : project.elements) {
        const API_ElemTypeID type = opening.head.typeID;
        if (type != API_WindowID && type != API_DoorID)
            continue;
        Element* wall = project.FindElement(opening.opening.wall);
        if (wall == nullptr || wall->head.typeID != API_WallID)
            throw ProjectFileError("a window or door must name a wall of the project");
        (type == API_WindowID ? wall->wall.windows : wall->wall.doors).push_back(opening.head.guid);
    }
}

}  // namespace Model
