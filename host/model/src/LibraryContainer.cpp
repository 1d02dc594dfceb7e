// A library container is a JSON file of this host:
//
//   {
//     "format": "library container 1",
//     "parts": [
//       {
//         "name": "rf_rebar",
//         "uniqueId": "{main GUID}-{revision GUID}",
//         "script": "bar",                      // the stand-in parameter script it runs (optional)
//         "a": 3.0, "b": 0.012,                 // default sizes (optional, 1.0 each)
//         "parameters": [
//           {"name": "minApiVersion", "value": 206},
//           {"name": "strIronID", "value": ""},
//           {"name": "ironType", "value": [[1, 1, 1, 12]]},
//           {"name": "ironID", "form": "texts", "value": []}
//         ]
//       }
//     ]
//   }
//
// Values are written as in project files (ParameterJson.hpp); each parameter's form is the form of its
// default, so an empty array names its form with "form": "texts" or "numbers". Parameter names are at
// most 31 bytes and unique within a part; unique IDs are a braced main GUID, "-" and a braced revision GUID.

#include "Model/LibraryContainer.hpp"

#include <set>

#include "GS/Guid.hpp"
#include "Model/JsonField.hpp"
#include "ParameterJson.hpp"
#include "api/Parameters.hpp"

namespace Model {
namespace {

constexpr std::string_view kFormat = "library container 1";

bool IsUniqueId(std::string_view id)
{
    constexpr std::size_t kGuidLength = 38;
    return id.size() == 2 * kGuidLength + 1 && id[kGuidLength] == '-' && id.front() == '{' &&
           id[kGuidLength - 1] == '}' && id[kGuidLength + 1] == '{' && id.back() == '}' &&
           GS::Guid::FromText(id.substr(0, kGuidLength)) && GS::Guid::FromText(id.substr(kGuidLength + 1));
}

Parameter ParameterOf(const JsonField& node)
{
    Parameter parameter;
    const JsonField name = node.At("name");
    parameter.name = name.Text();
    if (parameter.name.empty() || parameter.name.size() >= static_cast<std::size_t>(API_NameLen))
        name.Refuse("a parameter name of 1 to " + std::to_string(API_NameLen - 1) + " bytes is needed");
    std::string form;
    if (const auto declared = node.Find("form")) {
        form = declared->Text();
        if (form != "texts" && form != "numbers")
            declared->Refuse("not a form: \"texts\" or \"numbers\"");
    }
    parameter.value = ParameterValueFromJson(node.At("value"), form);
    return parameter;
}

LibraryPart PartOf(const JsonField& node)
{
    LibraryPart part;
    part.name = node.At("name").Text();
    const JsonField uniqueId = node.At("uniqueId");
    part.uniqueId = uniqueId.Text();
    if (!IsUniqueId(part.uniqueId))
        uniqueId.Refuse("not a unique ID \"{main GUID}-{revision GUID}\"");
    part.script = node.TextOr("script", "");
    part.a = node.NumberOr("a", 1.0);
    part.b = node.NumberOr("b", 1.0);
    std::set<std::string> names;
    if (const auto parameters = node.Find("parameters")) {
        for (const JsonField& parameter : parameters->Elements()) {
            part.parameters.push_back(ParameterOf(parameter));
            if (!names.insert(part.parameters.back().name).second)
                parameter.At("name").Refuse("declared twice in the part");
        }
    }
    return part;
}

}  // namespace

Library LoadLibraryContainer(const std::filesystem::path& file)
{
    try {
        const nlohmann::json document = ReadJsonFile(file);
        const JsonField root(document);
        const auto format = root.Find("format");
        if (!format || !format->Json().is_string() || format->Json().get<std::string>() != kFormat)
            throw JsonValueError("/format", format ? ShownValue(format->Json()) : "",
                                 "not a library container, whose format is \"" + std::string(kFormat) + "\"");
        Library library;
        library.location = file;
        for (const JsonField& part : root.At("parts").Elements())
            library.parts.push_back(PartOf(part));
        return library;
    } catch (const JsonValueError& error) {
        throw LibraryContainerError(file, error);
    } catch (const RefusedFile& error) {
        throw LibraryContainerError(error.what());
    }
}

}  // namespace Model
