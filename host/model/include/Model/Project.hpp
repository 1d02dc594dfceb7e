#pragma once
// The host's project: layers, stories, databases and the elements placed in them. A project is a
// plain value, so an undo step can keep a copy of it.

#include <optional>
#include <string>
#include <vector>

#include "Model/ElementIndex.hpp"
#include "Model/HeldApart.hpp"
#include "Model/HostElements.hpp"
#include "Model/Library.hpp"
#include "Model/Parameters.hpp"
#include "api/Elements.hpp"
#include "api/Types.hpp"

namespace Model {

inline constexpr UInt16 kLayerHidden = 0x1;
inline constexpr UInt16 kLayerLocked = 0x2;

struct Layer {
    Int16 index = 0;
    std::string name;
    UInt16 flags = 0;
};

struct Story {
    Int16 index = 0;
    std::string name;
    double level = 0.0;
};

enum class DatabaseType : Int32 { FloorPlan = 1, DetailDrawing = 3 };

struct Database {
    DatabaseType type = DatabaseType::FloorPlan;
    API_Guid id;
    std::u16string name;
    std::u16string referenceId;
};

// What an element of type object carries besides its head.
struct PlacedObject {
    std::string libraryPart;   // the unique ID of its library part
    ParameterList parameters;  // its values; what it lacks, it takes from its part's defaults
    API_Coord position;
    double level = 0.0;
    double angle = 0.0;  // radians
    bool mirrored = false;
    double a = 1.0;
    double b = 1.0;
};

// What an add-on stored on an element, byte for byte.
struct UserData {
    Int16 version = 0;
    UInt16 platformSign = 0;
    UInt32 flags = 0;
    std::vector<unsigned char> bytes;

    friend bool operator==(const UserData&, const UserData&) = default;
};

struct Element {
    API_Elem_Head head;
    API_Guid database;  // the database the element lives in
    PlacedObject object;
    std::u16string elementId;  // the element ID text
    std::optional<UserData> userData;
    // A wall's, a slab's, or a window's or door's own data; see HeldApart.
    HeldApart<Wall> wall;
    HeldApart<Slab> slab;
    HeldApart<Opening> opening;   // of a window or a door
    std::vector<API_Guid> links;  // the elements linked from this one, in the order linked
    bool observed = false;        // the add-on's element observer hears of its changes
};

// The object tool's settings, which a new object starts from.
struct ObjectToolDefaults {
    Int16 layer = 1;
    PlacedObject object;  // no library part until the user chooses one
};

struct Project;

// Hears of every element a project appends (Project::AddElement), as it is appended.
class ElementsListener {
public:
    virtual void Appended(const Project& project, const Element& element) = 0;

protected:
    ~ElementsListener() = default;
};

struct Project {
    std::vector<Layer> layers;
    std::vector<Story> stories;
    std::vector<Database> databases;       // the floor plan first
    std::vector<Element> elements;         // new ones come through AddElement, which keeps the index in step
    std::vector<API_Guid> selection;       // in selection order
    std::vector<API_Guid> partlySelected;  // those of the selection the user's marquee only partly covers
    API_Guid currentDatabase;
    Int16 currentStory = 0;
    std::vector<Library> libraries;  // the project's library list, in search order
    ObjectToolDefaults objectDefaults;

    // A project with one floor plan, one story and the default layer.
    static Project Empty();

    Layer* FindLayer(Int16 index);
    const Layer* FindLayer(Int16 index) const;
    const Story* FindStory(Int16 index) const;
    const Database* FindDatabase(const API_Guid& id) const;
    // The first element with the GUID, or null; found through the index.
    Element* FindElement(const API_Guid& guid);
    const Element* FindElement(const API_Guid& guid) const;
    // Appends the element; no new GUID will be its GUID, its group's or one it links to. Answers it in
    // its place.
    Element& AddElement(Element element);
    // Takes the last element out of the project.
    Element RemoveLastElement();
    // Has the listener hear of the elements appended from now on; a copy of the project has none.
    void Listen(ElementsListener* listener) { listener_.listener = listener; }

    // The project without its elements (which are left in place), and the exchange of everything but
    // the elements (and their listener) with such a copy: how an undo step keeps the parts of a
    // project besides its elements.
    Project CopyWithoutElements();
    void ExchangeAllButElements(Project& other);

    // Library indexes count the parts of all libraries in list order, from 1; 0 is no part.
    // The index of the first part that answers a search for the unique ID (UniqueIdMatches).
    Int32 SearchLibraryPart(std::string_view uniqueId) const;
    const LibraryPart* LibraryPartAt(Int32 index) const;
    // The index of the part a placed object uses: the part with its unique ID, or else the first with
    // its main GUID, as an object of an older or newer revision of the part uses the one loaded.
    Int32 PartIndexOf(const PlacedObject& object) const;
    // The objects whose part no library of the project holds, in the project's order.
    std::vector<API_Guid> ObjectsWithoutPart() const;
    // An object's parameters: every parameter its part declares, in the declared order and form,
    // with the object's own value where it has one; an object whose part is missing has its own.
    ParameterList ParametersOf(const Element& object) const;
    // The same to read without a copy: the object's own values when they are its parameters already,
    // every declared one in its place and form (as they are once its part's script has run), else
    // the parameters made in the scratch list.
    const ParameterList& ReadParameters(const Element& object, ParameterList& scratch) const;
    // Makes the object's own values its parameters; at once when they are.
    void CompleteParameters(Element& object) const;

private:
    // Whether the object's own values are its parameters: its part's list, or its own without a part.
    bool HoldsOwnParameters(const Element& object) const;

    // Copied as none, so that a copy's elements are not told as the original's.
    struct ListenerSlot {
        ElementsListener* listener = nullptr;
        ListenerSlot() = default;
        ListenerSlot(const ListenerSlot&) {}
        ListenerSlot& operator=(const ListenerSlot&)
        {
            listener = nullptr;
            return *this;
        }
        ListenerSlot(ListenerSlot&&) = default;
        ListenerSlot& operator=(ListenerSlot&&) = default;
    };

    ElementIndex elementIndex_;
    ListenerSlot listener_;
};

}  // namespace Model
