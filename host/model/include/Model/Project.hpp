#pragma once
// The host's project: layers, stories, databases and the elements placed in them. A project is a
// plain value, so an undo step can keep a copy of it.

#include <string>
#include <vector>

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

struct Element {
    API_Elem_Head head;
    API_Guid database;  // the database the element lives in
};

struct Project {
    std::vector<Layer> layers;
    std::vector<Story> stories;
    std::vector<Database> databases;  // the floor plan first
    std::vector<Element> elements;
    std::vector<API_Guid> selection;  // in selection order
    API_Guid currentDatabase;
    Int16 currentStory = 0;

    // A project with one floor plan, one story and the default layer.
    static Project Empty();

    Layer* FindLayer(Int16 index);
    const Layer* FindLayer(Int16 index) const;
    Element* FindElement(const API_Guid& guid);
    const Database* FindDatabase(const API_Guid& id) const;
};

}  // namespace Model
