#include "HostElementJson.hpp"

#include "GS/Guid.hpp"
#include "Model/ProjectFile.hpp"

namespace Model {
namespace {

using nlohmann::json;

API_Coord CoordOf(const json& node) { return {node.at(0).get<double>(), node.at(1).get<double>()}; }
json ToJson(const API_Coord& c) { return {c.x, c.y}; }

API_Guid GuidOf(const json& node)
{
    const auto guid = GS::Guid::FromText(node.get<std::string>());
    if (!guid)
        throw ProjectFileError("not a GUID: " + node.dump());
    return guid->ToAPIGuid();
}

std::string TextOf(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

// Every contour ends after the one before, at a coordinate the polygon has; arcs join coordinates.
void CheckPolygon(const Polygon& polygon)
{
    const auto last = static_cast<Int32>(polygon.coords.size()) - 1;
    if (polygon.contourEnds.size() < 2)
        throw ProjectFileError("a polygon needs its outline");
    for (std::size_t k = 1; k < polygon.contourEnds.size(); ++k) {
        if (polygon.contourEnds[k] <= polygon.contourEnds[k - 1] + 1 || polygon.contourEnds[k] > last)
            throw ProjectFileError("a polygon's contour ends must rise within its coordinates");
    }
    for (const API_PolyArc& arc : polygon.arcs) {
        if (arc.begIndex < 1 || arc.begIndex > last || arc.endIndex < 1 || arc.endIndex > last)
            throw ProjectFileError("a polygon's arc must join two of its coordinates");
    }
}

Polygon PolygonFromJson(const json& node)
{
    Polygon polygon;
    for (const json& coord : node.at("coords"))
        polygon.coords.push_back(CoordOf(coord));
    for (const json& end : node.at("ends"))
        polygon.contourEnds.push_back(end.get<Int32>());
    for (const json& arc : node.value("arcs", json::array()))
        polygon.arcs.push_back({arc.at(0).get<Int32>(), arc.at(1).get<Int32>(), arc.at(2).get<double>()});
    CheckPolygon(polygon);
    return polygon;
}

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

void WallFromJson(const json& node, Wall& wall)
{
    wall.begin = CoordOf(node.at("begin"));
    wall.end = CoordOf(node.at("end"));
    wall.height = node.value("height", wall.height);
    wall.thickness = node.value("thickness", wall.thickness);
    wall.bottomOffset = node.value("bottomOffset", wall.bottomOffset);
    wall.geometryKind = node.value("geometryKind", wall.geometryKind);
    wall.profileKind = node.value("profileKind", wall.profileKind);
    if (node.contains("slant")) {
        wall.slantAlpha = node.at("slant").at(0).get<double>();
        wall.slantBeta = node.at("slant").at(1).get<double>();
    }
    for (const json& corner : node.value("outline", json::array()))
        wall.outline.push_back(CoordOf(corner));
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

}  // namespace

void HostElementFromJson(const json& node, Element& element)
{
    switch (element.head.typeID) {
    case API_WallID:
        WallFromJson(node, element.wall);
        break;
    case API_SlabID:
        element.slab.thickness = node.value("thickness", element.slab.thickness);
        element.slab.level = node.value("level", element.slab.level);
        element.slab.offsetFromTop = node.value("offsetFromTop", element.slab.offsetFromTop);
        element.slab.polygon = PolygonFromJson(node.at("polygon"));
        break;
    case API_WindowID:
    case API_DoorID:
        element.opening = {GuidOf(node.at("wall")), node.value("position", 0.0), node.value("sill", 0.0),
                           node.value("width", 0.0), node.value("height", 0.0)};
        break;
    default:
        break;
    }
    for (const json& linked : node.value("links", json::array()))
        element.links.push_back(GuidOf(linked));
    element.observed = node.value("observed", false);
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
            throw ProjectFileError("a window or door must name its wall");
        (type == API_WindowID ? wall->wall.windows : wall->wall.doors).push_back(opening.head.guid);
    }
}

}  // namespace Model
