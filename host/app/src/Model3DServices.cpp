// The 3D model of the current window, component by component (see ObjectBodies.hpp).

#include "ObjectBodies.hpp"
#include "Services.hpp"

namespace Host {
namespace {

// Component indices count from 1. In a list of three, 1 gives the first item and 3 the last, while
// 0, 4 and negative numbers give null. The lower bound is tested before the cast, which would turn
// a negative index into a huge one.
template <class Item>
const Item* At(const std::vector<Item>& items, Int32 index)
{
    return index >= 1 && static_cast<std::size_t>(index) <= items.size() ? &items[static_cast<std::size_t>(index - 1)]
                                                                         : nullptr;
}

GSErrCode Get3DInfo(UInt64 context, const API_Elem_Head* head, API_ElemInfo3D* info3D)
{
    if (const GSErrCode error = EnterService("ACAPI_Element_Get3DInfo", context))
        return error;
    if (head == nullptr || info3D == nullptr)
        return APIERR_BADPARS;
    const Model::Element* element = ElementInCurrentDatabase(head->guid);
    // An object has one body, so the answer's first and last body are the same number. It is
    // counted over the project's elements at the time of the call, so adding or removing an
    // earlier object shifts it.
    const Int32 body = element == nullptr ? 0 : BodyIndexOf(Application::Current().Project(), head->guid);
    if (body == 0)
        return APIERR_BADID;
    *info3D = {body, body};
    return NoError;
}

// Fills the component of a body that the head names.
GSErrCode ComponentOf(const Body& body, API_Component3D& component)
{
    const Int32 index = component.header.index;
    switch (component.header.typeID) {
    // The counts given here are the highest valid indices for the other component types, so a
    // caller reads the body first and then walks its lists.
    case API_BodyID:
        component.body = {body.transformation,
                          static_cast<Int32>(body.polygons.size()),
                          static_cast<Int32>(body.polygonEdges.size()),
                          static_cast<Int32>(body.edges.size()),
                          static_cast<Int32>(body.vertices.size()),
                          static_cast<Int32>(body.vectors.size())};
        return NoError;
    case API_PgonID:
        if (const API_PgonType* polygon = At(body.polygons, index)) {
            component.pgon = *polygon;
            return NoError;
        }
        return APIERR_BADPARS;
    case API_PedgID:
        // The entry is handed out with its sign: a negative one means the edge is run backwards,
        // and 0 separates a face's outer contour from its hole.
        if (const Int32* entry = At(body.polygonEdges, index)) {
            component.pedg = {*entry};
            return NoError;
        }
        return APIERR_BADPARS;
    case API_EdgeID:
        if (const API_EdgeType* edge = At(body.edges, index)) {
            component.edge = *edge;
            return NoError;
        }
        return APIERR_BADPARS;
    case API_VertID:
        if (const API_VertType* vertex = At(body.vertices, index)) {
            component.vert = *vertex;
            return NoError;
        }
        return APIERR_BADPARS;
    case API_VectID:
        if (const API_VectType* vector = At(body.vectors, index)) {
            component.vect = *vector;
            return NoError;
        }
        return APIERR_BADPARS;
    // Named explicitly in place of a default label, so that a compiler can warn when a component
    // type has no case.
    case API_Zombie3DID:
        break;
    }
    return APIERR_BADPARS;
}

GSErrCode Get3DComponent(UInt64 context, API_Component3D* component)
{
    if (const GSErrCode error = EnterService("ACAPI_3D_GetComponent", context))
        return error;
    if (component == nullptr)
        return APIERR_BADPARS;
    // For a body the header's index is the body number itself. For the other components that index
    // counts within a body, and bodyIndex says which one.
    const Int32 bodyIndex =
        component->header.typeID == API_BodyID ? component->header.index : component->header.bodyIndex;
    const Model::Project& project = Application::Current().Project();
    const Model::Element* element = ElementOfBody(project, bodyIndex);
    // The body is built anew for every component asked for, from the object as it is now. Indices
    // got from earlier calls therefore fit only as long as the object and the order of the
    // elements do not change.
    const std::optional<Body> body = element == nullptr ? std::nullopt : BodyOf(project, *element);
    if (!body)
        return APIERR_BADID;
    return ComponentOf(*body, *component);
}

}  // namespace

void InstallModel3DServices(API_HostFunctionTable& table)
{
    table.elementGet3DInfo = Get3DInfo;
    table.get3DComponent = Get3DComponent;
}

}  // namespace Host
