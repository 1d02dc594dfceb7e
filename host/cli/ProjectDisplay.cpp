/*
 * Writes parts of the project into the journal as readable text. ShowObjects goes through the
 * elements of the current database and picks them by part name, while ShowDetailDrawings goes
 * through the databases and lists the elements of each detail drawing, whichever database is
 * current. Both find an element's part through PartOf and describe its place with PlaceText, so a
 * change to either helper shows in both outputs.
 */
#include "ProjectDisplay.hpp"

#include <cstdio>
#include <string>

#include "GS/Guid.hpp"
#include "Host/CodePage.hpp"
#include "Host/Runtime.hpp"

namespace HostSim {
namespace {

std::string NumberText(double value)
{
    // "%g" keeps six significant digits and drops trailing zeros: 2.50 becomes "2.5" and 1234567
    // becomes "1.23457e+06". The longest such text is well within the 32 characters.
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Quoted(const std::u16string& text) { return "\"" + Host::ToUtf8(text) + "\""; }

// A value as the user reads it: a number, a quoted text, or an array row by row ([[1, 2], [3, 4]]).
std::string ValueText(const Model::ParameterValue& value)
{
    // Shared by both array types; cell turns a row-major index into text. With 2 columns, row 1
    // and column 0 ask for cell 1 * 2 + 0 = 2. An array of no rows gives "[]".
    const auto rows = [](Int32 rowCount, Int32 columns, auto cell) {
        std::string text = "[";
        for (Int32 row = 0; row < rowCount; ++row) {
            text += row == 0 ? "[" : ", [";
            for (Int32 column = 0; column < columns; ++column)
                text += (column == 0 ? "" : ", ") + cell(static_cast<std::size_t>(row * columns + column));
            text += "]";
        }
        return text + "]";
    };
    if (const auto* number = std::get_if<double>(&value))
        return NumberText(*number);
    if (const auto* text = std::get_if<std::u16string>(&value))
        return Quoted(*text);
    if (const auto* numbers = std::get_if<Model::NumberArray>(&value))
        return rows(numbers->rows, numbers->columns, [numbers](std::size_t k) {
            // A value list shorter than rows times columns shows "?" for the missing cells instead
            // of being read past its end.
            return k < numbers->values.size() ? NumberText(numbers->values[k]) : std::string("?");
        });
    // The last alternative is taken without a test, so a further type added to the variant needs
    // its own branch above, or std::get throws std::bad_variant_access.
    const auto& texts = std::get<Model::TextArray>(value);
    return rows(texts.rows, texts.columns, [&texts](std::size_t k) {
        return k < texts.values.size() ? Quoted(texts.values[k]) : std::string("?");
    });
}

std::string GuidText(const API_Guid& guid) { return GS::Guid(guid).ToUniString().ToUtf8(); }

std::string PlaceText(const Model::Element& element)
{
    return "at (" + NumberText(element.object.position.x) + ", " + NumberText(element.object.position.y) + "), level " +
           NumberText(element.object.level) + ", layer " + std::to_string(element.head.layer) + ", ID " +
           Quoted(element.elementId);
}

std::string UserDataText(const Model::UserData& data)
{
    char header[64];
    std::snprintf(header, sizeof header, "user data version %d, sign 0x%04X, flags %u:", data.version,
                  static_cast<unsigned>(data.platformSign), static_cast<unsigned>(data.flags));
    std::string text = header;
    for (const unsigned char byte : data.bytes) {
        // A space, two digits and the terminating NUL fill the four characters exactly. The byte
        // must stay unsigned, or values from 0x80 up would print as sign-extended numbers.
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", byte);
        text += hex;
    }
    return text;
}

const Model::LibraryPart* PartOf(const Model::Project& project, const Model::Element& element)
{
    // The type is tested before the object data is used to look up a part, so an element of
    // another type gives null. Callers must test for null before reading the name.
    return element.head.typeID == API_ObjectID ? project.LibraryPartAt(project.PartIndexOf(element.object)) : nullptr;
}

}  // namespace

void ShowObjects(const Model::Project& project, std::string_view partName)
{
    auto& journal = Host::Runtime::Get().journal;
    bool any = false;
    for (const Model::Element& element : project.elements) {
        const Model::LibraryPart* part = PartOf(project, element);
        // The null test has to stand before the comparison of names, which reads the part.
        if (element.database != project.currentDatabase || part == nullptr || part->name != partName)
            continue;
        any = true;
        journal.Record("object", std::string(partName) + " " + GuidText(element.head.guid) + " " + PlaceText(element));
        for (const Model::Parameter& parameter : project.ParametersOf(element))
            journal.Record("object", "  " + parameter.name.Text() + " = " + ValueText(parameter.value));
    }
    // A search that finds nothing still leaves a line, so it can be told from a step that never
    // played.
    if (!any)
        journal.Record("object", "no " + std::string(partName) + " in the current window");
}

void ShowDetailDrawings(const Model::Project& project)
{
    auto& journal = Host::Runtime::Get().journal;
    for (const Model::Database& database : project.databases) {
        if (database.type != Model::DatabaseType::DetailDrawing)
            continue;
        journal.Record("detail drawing", Quoted(database.name) + ", reference ID " + Quoted(database.referenceId));
        for (const Model::Element& element : project.elements) {
            // Elements point to their database, not the other way round, so the whole list is gone
            // through for each drawing.
            if (element.database != database.id)
                continue;
            const Model::LibraryPart* part = PartOf(project, element);
            // An element without a part is listed too, under the word "element".
            journal.Record("detail drawing", "  " + (part != nullptr ? part->name : std::string("element")) + " " +
                                                 GuidText(element.head.guid) + " " + PlaceText(element));
            if (element.userData)
                journal.Record("detail drawing", "    " + UserDataText(*element.userData));
        }
    }
}

}  // namespace HostSim
