#pragma once
// The host's 3D model of the current window: every placed object of its database is one body, in
// the order of the project's elements. A body is a prism standing on a plan contour in the object's
// own frame, mirrored there when the object is; its transformation turns it by the object's angle
// and moves it to the object's position and level, as the stand-in scripts place the object's
// points. A face's outer contour runs counter-clockwise about its normal, a hole's the other way.
// The contour and the prism's height follow the object's parameters as its script leaves them:
// - an object whose part has reference points (symbPos, the rebar-type parts): its a × b footprint,
//   as high as the rows of symbPos reach in z; a stirrup (shape code 11, ironType value 0) keeps a
//   hole one bar thick (ironType value 3, in millimetres) inside its footprint's sides, when the
//   footprint is wider than two bars both ways;
// - a complex object whose members' box (ironMinMax) is set: that box;
// - every other object: its footprint, flat.
// Every other element has no body.

#include <optional>
#include <vector>

#include "Model/Project.hpp"
#include "api/Databases.hpp"
#include "api/Model3D.hpp"

namespace Host {

struct Body {
    API_Tranmat transformation;
    std::vector<API_VertType> vertices;  // in the body's own frame
    std::vector<API_EdgeType> edges;
    std::vector<API_PgonType> polygons;
    std::vector<Int32> polygonEdges;
    std::vector<API_VectType> vectors;  // in the body's own frame
};

// The body of an object, or nothing for an element that has none.
std::optional<Body> BodyOf(const Model::Project& project, const Model::Element& element);

// A point of the body's frame in model coordinates.
API_VertType Placed(const API_Tranmat& transformation, const API_VertType& point);
// The smallest and largest model coordinates of the body's vertices.
API_Box3D BoundsOf(const Body& body);
// The same of an object's body, found without building it; nothing for an element with no body.
std::optional<API_Box3D> BoundsOf(const Model::Project& project, const Model::Element& element);

// The index of the element's body in the current window's 3D model, or 0 when it has none.
Int32 BodyIndexOf(const Model::Project& project, const API_Guid& element);
// The element whose body has this index, or null.
const Model::Element* ElementOfBody(const Model::Project& project, Int32 bodyIndex);

}  // namespace Host
