/*
 * Builds the text of a whole project in memory and checks on the way that it can be loaded again.
 * ProjectText runs one ProjectWriter, whose parts all append to the same string through a shared
 * JsonWriter: the lists first, then the elements that refer to them. Checks end in RefuseSave, and
 * a JsonWriteError from a lower writer is turned into the same ProjectSaveError, so a caller gets
 * either complete text or an exception. Values equal to the reader's defaults are skipped, and
 * that comparison is by bits.
 */
#include "ProjectWriter.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "JsonWriter.hpp"
#include "Model/HostElementJson.hpp"
#include "Model/ModelRange.hpp"
#include "Model/ProjectFile.hpp"
#include "ParameterJson.hpp"
#include "UserDataJson.hpp"

namespace Model {
namespace {

// What the reader takes for a field the file leaves out.
constexpr Int16 kDefaultLayer = 1;
constexpr Int16 kDefaultStory = 0;
// The size ObjectFromJson falls back to for "a" and "b". Were it 2.0 here alone, an object of size
// 2 would be written without its size and come back with size 1.
constexpr double kDefaultSize = 1.0;

// Stricter than ==, which holds 0.0 and -0.0 equal although their bits differ, and kinder to a
// NaN, which equals itself here when the bits match.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The shape is compared as well as the values: 2 by 3 and 3 by 2 both hold six numbers but are
// different arrays. The test of the sizes also keeps std::equal, which is given no end for b, from
// running past it.
template <class Array>
bool SameArray(const Array& a, const Array& b)
{
    if (a.rows != b.rows || a.columns != b.columns || a.values.size() != b.values.size())
        return false;
    if constexpr (std::is_same_v<Array, NumberArray>)
        return std::equal(a.values.begin(), a.values.end(), b.values.begin(), SameBits);
    else
        return a.values == b.values;
}

// Equal to the last bit, so that a value left out for its default comes back exactly.
bool SameValue(const ParameterValue& a, const ParameterValue& b)
{
    // With the same alternative in both, each std::get on b below matches the one found in a. The
    // last line takes whatever is left for a TextArray, so a new alternative in ParameterValue
    // needs its own branch before it.
    if (a.index() != b.index())
        return false;
    if (const auto* number = std::get_if<double>(&a))
        return SameBits(*number, std::get<double>(b));
    if (const auto* text = std::get_if<std::u16string>(&a))
        return *text == std::get<std::u16string>(b);
    if (const auto* numbers = std::get_if<NumberArray>(&a))
        return SameArray(*numbers, std::get<NumberArray>(b));
    return SameArray(std::get<TextArray>(a), std::get<TextArray>(b));
}

// Key and value are skipped together, since a key without a value would break the JSON. A value of
// -0.0 against a fallback of 0.0 is written, because its sign would otherwise be lost.
void WriteNumberUnless(std::string_view key, double value, double fallback, JsonWriter& writer)
{
    if (SameBits(value, fallback))
        return;
    writer.Key(key);
    writer.Number(value);
}

// Never returns, so callers may go on below it as if the condition they tested were false.
[[noreturn]] void RefuseSave(const std::string& reason)
{
    throw ProjectSaveError("the project cannot be saved as it would not load again: " + reason);
}

// Refuses an entry whose key an earlier entry of the list has; lists of layers, stories and
// databases are short.
template <class Entry, class Key>
void RefuseRepeated(const std::vector<Entry>& list, const Entry& entry, Key key, const char* what)
{
    const auto same = [&](const Entry& other) { return key(other) == key(entry); };
    // The range ends at the entry itself, which works only while entry is a reference into list; a
    // copy would give an end pointer outside the array. For indexes 1, 2, 1 the third entry is
    // refused, as it finds the first.
    if (std::any_of(list.data(), &entry, same))
        RefuseSave(std::string("a second ") + what);
}

// A library as a saved file names it: relative to the file's folder (an absolute path), so that the
// project opens again wherever it is moved together with its libraries.
std::string SavedLibraryLocation(const std::filesystem::path& location, const std::filesystem::path& folder)
{
    // Two codes, because the second call would clear the first one's error if they shared a
    // variable.
    std::error_code baseError;
    std::error_code libraryError;
    const std::filesystem::path base = std::filesystem::weakly_canonical(folder, baseError);
    const std::filesystem::path library = std::filesystem::weakly_canonical(location, libraryError);
    // Both paths are resolved first, so that links and ".." do not hide a common folder. From
    // /work/house, a library at /work/libs/a becomes "../libs/a". The result is empty when no
    // relative path exists, as between two Windows drives, and the location is then written as it
    // stands, with forward slashes in either case.
    const std::filesystem::path relative = library.lexically_relative(base);
    return (baseError || libraryError || relative.empty() ? location : relative).generic_string();
}

// Holds references to the project, the folder and the text, so all three must outlive it, and the
// project must not change while it writes. It is made for a single call of Write.
class ProjectWriter {
public:
    ProjectWriter(const Project& project, const std::filesystem::path& folder, std::string& text)
        : project_(project), folder_(folder), writer_(text)
    {
    }

    // The order of the calls matters beyond the layout of the text: WriteDatabases refuses a
    // project without databases before WriteElement asks for the first one.
    void Write()
    {
        writer_.BeginObject();
        WriteLayers();
        WriteStories();
        WriteDatabases();
        writer_.Key("libraries");
        writer_.BeginArray();
        for (const Library& library : project_.libraries)
            writer_.Text(SavedLibraryLocation(library.location, folder_));
        writer_.EndArray();
        if (project_.FindDatabase(project_.currentDatabase) == nullptr)
            RefuseSave("the current database is none of the project's");
        if (project_.FindStory(project_.currentStory) == nullptr)
            RefuseSave("the current story is none of the project's");
        writer_.Key("currentDatabase");
        writer_.Guid(project_.currentDatabase);
        writer_.Key("currentStory");
        writer_.Integer(project_.currentStory);
        writer_.Key("elements");
        writer_.BeginArray();
        for (const Element& element : project_.elements) {
            // A lower writer's error does not say which element it met, so the name is added here.
            // Without this handler the error would reach ProjectText and be reported with no hint
            // of the place.
            try {
                WriteElement(element);
            } catch (const JsonWriteError& error) {
                RefuseSave(ElementName(element) + ": " + error.what());
            }
        }
        writer_.EndArray();
        writer_.EndObject();
    }

private:
    // Formats the GUID with a JsonWriter of its own on a local string, so that making a message
    // adds nothing to the project's text.
    static std::string ElementName(const Element& element)
    {
        std::string name;
        JsonWriter(name).Guid(element.head.guid);
        return "element " + name;
    }

    // Every field of a layer is written, flags of 0 included; only elements have fields left out.
    void WriteLayers()
    {
        writer_.Key("layers");
        writer_.BeginArray();
        for (const Layer& layer : project_.layers) {
            RefuseRepeated(project_.layers, layer, [](const Layer& l) { return l.index; }, "layer with one index");
            writer_.BeginObject();
            writer_.Key("index");
            writer_.Integer(layer.index);
            writer_.Key("name");
            writer_.Text(layer.name);
            writer_.Key("flags");
            writer_.Integer(layer.flags);
            writer_.EndObject();
        }
        writer_.EndArray();
    }

    void WriteStories()
    {
        writer_.Key("stories");
        writer_.BeginArray();
        for (const Story& story : project_.stories) {
            RefuseRepeated(project_.stories, story, [](const Story& s) { return s.index; }, "story with one index");
            if (!InModelRange(story.level))
                RefuseSave("a story's level lies beyond the model's range");
            writer_.BeginObject();
            writer_.Key("index");
            writer_.Integer(story.index);
            writer_.Key("name");
            writer_.Text(story.name);
            writer_.Key("level");
            writer_.Number(story.level);
            writer_.EndObject();
        }
        writer_.EndArray();
    }

    void WriteDatabases()
    {
        writer_.Key("databases");
        writer_.BeginArray();
        for (const Database& database : project_.databases) {
            // Told by address, so the loop has to go by reference. Types are held to the same rule
            // as in ReadDatabases: floor plan first, detail drawings after it.
            const bool first = &database == &project_.databases.front();
            if (database.type != (first ? DatabaseType::FloorPlan : DatabaseType::DetailDrawing))
                RefuseSave("the floor plan is the first database and only the first");
            RefuseRepeated(project_.databases, database, [](const Database& d) { return d.id; }, "database with one id");
            writer_.BeginObject();
            writer_.Key("type");
            writer_.Integer(static_cast<Int32>(database.type));
            writer_.Key("id");
            writer_.Guid(database.id);
            writer_.Key("name");
            writer_.Text(database.name);
            writer_.Key("referenceId");
            writer_.Text(database.referenceId);
            writer_.EndObject();
        }
        writer_.EndArray();
        if (project_.databases.empty())
            RefuseSave("a project needs its floor plan");
    }

    // Repeats the reader's checks on an element before any of it is written.
    void RefuseUnknownReferences(const Element& element)
    {
        // FindElement gives one element for a GUID, so when two share it, at least one of them is
        // not the element found and is refused. This compares addresses and needs a reference into
        // the project's own list, not a copy.
        if (project_.FindElement(element.head.guid) != &element)
            RefuseSave("a second " + ElementName(element));
        if (project_.FindLayer(element.head.layer) == nullptr)
            RefuseSave(ElementName(element) + " is on no layer of the project");
        if (project_.FindStory(element.head.floorInd) == nullptr)
            RefuseSave(ElementName(element) + " is on no story of the project");
        if (project_.FindDatabase(element.database) == nullptr)
            RefuseSave(ElementName(element) + " is in no database of the project");
        if (!InModelRange(element))
            RefuseSave(ElementName(element) + " lies beyond the model's range");
        const API_ElemTypeID type = element.head.typeID;
        // The same condition RefuseOpeningsWithoutWall sets on loading: the GUID must be known and
        // must belong to a wall.
        if (type == API_WindowID || type == API_DoorID) {
            const Element* wall = project_.FindElement(element.opening->wall);
            if (wall == nullptr || wall->head.typeID != API_WallID)
                RefuseSave(ElementName(element) + " is in no wall of the project");
        }
    }

    void WriteElement(const Element& element)
    {
        RefuseUnknownReferences(element);
        writer_.BeginObject();
        writer_.Key("type");
        writer_.Integer(element.head.typeID);
        writer_.Key("guid");
        writer_.Guid(element.head.guid);
        // The null GUID stands for no group, and leaving the field out says the same to the
        // reader.
        if (element.head.groupGuid != APINULLGuid) {
            writer_.Key("group");
            writer_.Guid(element.head.groupGuid);
        }
        // Has to match the layer ReadElements sets when the field is missing: an element on layer
        // 1 is written without "layer", one on layer 3 with it.
        if (element.head.layer != kDefaultLayer) {
            writer_.Key("layer");
            writer_.Integer(element.head.layer);
        }
        if (element.head.floorInd != kDefaultStory) {
            writer_.Key("story");
            writer_.Integer(element.head.floorInd);
        }
        if (element.database != project_.databases.front().id) {
            writer_.Key("database");
            writer_.Guid(element.database);
        }
        if (!element.elementId.empty()) {
            writer_.Key("id");
            writer_.Text(element.elementId);
        }
        // Tests whether there is user data, not whether it has bytes, so a record with an empty
        // byte list is written and stays distinct from none at all.
        if (element.userData) {
            writer_.Key("userData");
            WriteUserData(*element.userData, writer_);
        }
        if (element.head.typeID == API_ObjectID)
            WriteObject(element);
        WriteHostElement(element, writer_);
        writer_.EndObject();
    }

    void WriteObject(const Element& element)
    {
        const PlacedObject& object = element.object;
        writer_.Key("part");
        writer_.Text(object.libraryPart);
        // The two coordinates go together as a pair, so a position of (0, 5) is written whole
        // although x has its default.
        if (!SameBits(object.position.x, 0.0) || !SameBits(object.position.y, 0.0)) {
            writer_.Key("position");
            writer_.BeginArray();
            writer_.Number(object.position.x);
            writer_.Number(object.position.y);
            writer_.EndArray();
        }
        WriteNumberUnless("level", object.level, 0.0, writer_);
        WriteNumberUnless("angle", object.angle, 0.0, writer_);
        if (object.mirrored) {
            writer_.Key("mirrored");
            writer_.Boolean(true);
        }
        WriteNumberUnless("a", object.a, kDefaultSize, writer_);
        WriteNumberUnless("b", object.b, kDefaultSize, writer_);
        writer_.Key("parameters");
        writer_.BeginObject();
        // Gives three cases. With the part's list matched name by name, values are compared at the
        // same place, one step each. With a list that differs, IsDefault searches by name. With no
        // part found there are no defaults to rely on, so every value is written.
        const ParameterList* declared = DeclaredParameters(object);
        const bool aligned = declared != nullptr && IsAligned(object.parameters, *declared);
        for (std::size_t i = 0; i < object.parameters.size(); ++i) {
            const Parameter& parameter = object.parameters[i];
            // If the part declares A = 1 and B = 2 and the object holds A = 1 and B = 5, only B is
            // written. The index into declared is valid because IsAligned has also compared the
            // lengths.
            if (aligned ? SameValue(parameter.value, (*declared)[i].value)
                        : declared != nullptr && IsDefault(parameter, object.parameters, *declared))
                continue;
            writer_.Key(parameter.name);
            WriteParameterValue(parameter.value, writer_);
        }
        writer_.EndObject();
    }

    // The declarations of the object's part, or null when no library holds it. Objects of one part
    // tend to follow each other, so the last part found is tried first.
    const ParameterList* DeclaredParameters(const PlacedObject& object)
    {
        // A null lastPart_ means that nothing was looked up yet or that the last part was not
        // found, so objects of a missing part search again each time. Pointer and id are set
        // together; if only one changed, an object would be compared with another part's defaults.
        if (lastPart_ == nullptr || object.libraryPart != lastPartId_) {
            lastPart_ = project_.LibraryPartAt(project_.PartIndexOf(object));
            lastPartId_ = object.libraryPart;
        }
        return lastPart_ == nullptr ? nullptr : &lastPart_->parameters;
    }

    // Whether the object holds its part's list: every declared parameter in its place (so each name
    // once, as a part declares it once).
    static bool IsAligned(const ParameterList& own, const ParameterList& declared)
    {
        // Given both ends, std::equal also returns false for lists of different length. The order
        // counts too: A, B against B, A is not aligned and goes through IsDefault.
        return std::equal(own.begin(), own.end(), declared.begin(), declared.end(),
                          [](const Parameter& mine, const Parameter& part) { return mine.name == part.name; });
    }

    // Whether the reader gives the parameter back from its part's default: the part declares it
    // with this very value, and it is the object's only value of that name.
    static bool IsDefault(const Parameter& parameter, const ParameterList& own, const ParameterList& declared)
    {
        const Parameter* declaration = FindParameter(declared, parameter.name);
        if (declaration == nullptr || !SameValue(declaration->value, parameter.value))
            return false;
        // With A = 1 and A = 7 in one object and a default of 1, dropping the first would leave
        // only the 7, so neither is left out. The count walks the whole list, but only for objects
        // that are not aligned and values that match their default.
        return std::count_if(own.begin(), own.end(), [&](const Parameter& p) { return p.name == parameter.name; }) == 1;
    }

    const Project& project_;
    const std::filesystem::path& folder_;
    JsonWriter writer_;
    // Points into the project's libraries and owns nothing, so it holds only while they stay
    // unchanged.
    const LibraryPart* lastPart_ = nullptr;
    std::string lastPartId_;
};

}  // namespace

std::string ProjectText(const Project& project, const std::filesystem::path& folder)
{
    std::string text;
    try {
        ProjectWriter(project, folder, text).Write();
    } catch (const JsonWriteError& error) {
        // Catches what arises outside the elements, such as in a layer's name; errors within an
        // element were already given its name in Write.
        RefuseSave(error.what());
    }
    text += '\n';
    return text;
}

}  // namespace Model
