/*
 * Looks up and edits a project's layers, stories, databases, library parts and elements. Elements
 * are found by GUID through elementIndex_, which has to be told of each append and removal.
 * Library parts are numbered from 1 straight through all libraries in order, with 0 for none. To
 * read parameters, an object's part is found by that number, and the part's declared list is then
 * filled with the object's own values. Returned pointers lead into the project's vectors, so they
 * last only until those change.
 */
#include "Model/Project.hpp"

#include <algorithm>

#include "Model/Guids.hpp"

namespace Model {
namespace {

// Whether an object's own values are its part's list already: every declared parameter in its
// place and form, as they are once the part's script has run on the object.
bool HoldsDeclaredList(const ParameterList& own, const ParameterList& declared)
{
    // Lengths are compared too, so one surplus parameter makes the lists differ. The values
    // themselves may differ freely.
    return std::equal(own.begin(), own.end(), declared.begin(), declared.end(),
                      [](const Parameter& mine, const Parameter& part) {
                          return mine.name == part.name && mine.value.index() == part.value.index();
                      });
}

}  // namespace

Project Project::Empty()
{
    Project project;
    project.layers.push_back({1, "Layer 1", 0});
    project.stories.push_back({0, "Ground floor", 0.0});
    project.databases.push_back({DatabaseType::FloorPlan, NewGuid(), u"Floor plan", u""});
    project.currentDatabase = project.databases.front().id;
    return project;
}

Layer* Project::FindLayer(Int16 index)
{
    const auto layer = std::find_if(layers.begin(), layers.end(), [index](const Layer& l) { return l.index == index; });
    return layer == layers.end() ? nullptr : &*layer;
}

const Layer* Project::FindLayer(Int16 index) const { return const_cast<Project*>(this)->FindLayer(index); }

const Story* Project::FindStory(Int16 index) const
{
    const auto story =
        std::find_if(stories.begin(), stories.end(), [index](const Story& s) { return s.index == index; });
    return story == stories.end() ? nullptr : &*story;
}

Element* Project::FindElement(const API_Guid& guid)
{
    const std::optional<std::size_t> position = elementIndex_.Find(elements, guid);
    return position ? &elements[*position] : nullptr;
}

const Element* Project::FindElement(const API_Guid& guid) const
{
    const std::optional<std::size_t> position = elementIndex_.Find(elements, guid);
    return position ? &elements[*position] : nullptr;
}

Element& Project::AddElement(Element element)
{
    // The GUIDs are read here, before the element is moved into the list below.
    ReserveGuid(element.head.guid);
    ReserveGuid(element.head.groupGuid);
    for (const API_Guid& linked : element.links)
        ReserveGuid(linked);
    elements.push_back(std::move(element));
    // The index follows the append and comes before the listener, so a listener that looks up the
    // new element by its GUID can find it.
    elementIndex_.Appended(elements);
    if (listener_.listener != nullptr)
        listener_.listener->Appended(*this, elements.back());
    return elements.back();
}

Element Project::RemoveLastElement()
{
    // The list must not be empty. The element is kept so that its GUID can still be given to the
    // index once the list is shorter.
    Element last = std::move(elements.back());
    elements.pop_back();
    elementIndex_.RemovedLast(last.head.guid, elements);
    return last;
}

Project Project::CopyWithoutElements()
{
    // Sets the elements aside so that copying the project does not copy them, then puts them back.
    // The clear makes the moved-from list surely empty before the copy is taken.
    std::vector<Element> own = std::move(elements);
    elements.clear();
    Project copy = *this;
    elements = std::move(own);
    return copy;
}

void Project::ExchangeAllButElements(Project& other)
{
    // These three members are swapped here and again with the whole project below, so they end
    // where they began while everything else changes sides. A new member is exchanged by the last
    // line alone, unless it is also swapped here.
    std::swap(elements, other.elements);
    std::swap(elementIndex_, other.elementIndex_);
    std::swap(listener_, other.listener_);
    std::swap(*this, other);
}

const Database* Project::FindDatabase(const API_Guid& id) const
{
    const auto database =
        std::find_if(databases.begin(), databases.end(), [&id](const Database& d) { return d.id == id; });
    return database == databases.end() ? nullptr : &*database;
}

Int32 Project::SearchLibraryPart(std::string_view uniqueId) const
{
    Int32 index = 0;
    for (const Library& library : libraries) {
        for (const LibraryPart& part : library.parts) {
            // Counted before the test, so the first part is 1. After a library of 3 parts, the
            // next library's first part is 4.
            ++index;
            if (UniqueIdMatches(part.uniqueId, uniqueId))
                return index;
        }
    }
    return 0;
}

Int32 Project::PartIndexOf(const PlacedObject& object) const
{
    // The full search runs through all libraries first. In a single pass, another revision in an
    // early library would win over the very part the object names in a later one.
    if (const Int32 exact = SearchLibraryPart(object.libraryPart))
        return exact;
    Int32 index = 0;
    for (const Library& library : libraries) {
        for (const LibraryPart& part : library.parts) {
            ++index;
            if (SameMainGuid(part.uniqueId, object.libraryPart))
                return index;
        }
    }
    return 0;
}

std::vector<API_Guid> Project::ObjectsWithoutPart() const
{
    std::vector<API_Guid> objects;
    for (const Element& element : elements) {
        if (element.head.typeID == API_ObjectID && PartIndexOf(element.object) == 0)
            objects.push_back(element.head.guid);
    }
    return objects;
}

const LibraryPart* Project::LibraryPartAt(Int32 index) const
{
    // The searches give 0 for no part, so their result can be passed in directly and comes out as
    // null.
    if (index <= 0)
        return nullptr;
    for (const Library& library : libraries) {
        if (static_cast<std::size_t>(index) <= library.parts.size())
            return &library.parts[static_cast<std::size_t>(index) - 1];
        // With libraries of 3 and 2 parts, index 4 becomes 1, the second library's first part;
        // index 6 becomes 3, then 1, and ends as null.
        index -= static_cast<Int32>(library.parts.size());
    }
    return nullptr;
}

const ParameterList& Project::ReadParameters(const Element& object, ParameterList& scratch) const
{
    // The result refers either to the object's own list or to scratch, so it lasts only while both
    // do and neither changes. Scratch is left untouched in the first case.
    if (HoldsOwnParameters(object))
        return object.object.parameters;
    scratch = ParametersOf(object);
    return scratch;
}

void Project::CompleteParameters(Element& object) const
{
    // A second call changes nothing, as the completed list has the declared names, order and
    // forms.
    if (!HoldsOwnParameters(object))
        object.object.parameters = ParametersOf(object);
}

bool Project::HoldsOwnParameters(const Element& object) const
{
    const LibraryPart* part = LibraryPartAt(PartIndexOf(object.object));
    // An object whose part is not found counts as complete, since there is no declared list to
    // fill in from.
    return part == nullptr || HoldsDeclaredList(object.object.parameters, part->parameters);
}

ParameterList Project::ParametersOf(const Element& object) const
{
    const LibraryPart* part = LibraryPartAt(PartIndexOf(object.object));
    if (part == nullptr || HoldsDeclaredList(object.object.parameters, part->parameters))
        return object.object.parameters;
    // Starting from the declared list settles order and membership: a parameter the object lacks
    // keeps its default, and one the part does not declare is left out.
    ParameterList parameters = part->parameters;
    for (Parameter& parameter : parameters) {
        if (const Parameter* own = FindParameter(object.object.parameters, parameter.name))
            parameter.value = Conform(parameter.value, own->value);
    }
    return parameters;
}

}  // namespace Model
