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

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "GS/Guid.hpp"
#include "ParameterJson.hpp"
#include "api/Parameters.hpp"

namespace Model {
namespace {

using nlohmann::json;

constexpr std::string_view kFormat = "library container 1";

bool IsUniqueId(std::string_view id)
{
    constexpr std::size_t kGuidLength = 38;
    return id.size() == 2 * kGuidLength + 1 && id[kGuidLength] == '-' && id.front() == '{' &&
           id[kGuidLength - 1] == '}' && id[kGuidLength + 1] == '{' && id.back() == '}' &&
           GS::Guid::FromText(id.substr(0, kGuidLength)) && GS::Guid::FromText(id.substr(kGuidLength + 1));
}

Parameter ParameterOf(const json& node, const std::string& partName)
{
    Parameter parameter;
    parameter.name = node.at("name").get<std::string>();
    if (parameter.name.empty() || parameter.name.size() >= static_cast<std::size_t>(API_NameLen))
        throw LibraryContainerError("part " + partName + " has a parameter name of bad length: " + parameter.name);
    const std::string form = node.value("form", "");
    if (!form.empty() && form != "texts" && form != "numbers")
        throw LibraryContainerError("part " + partName + " declares an unknown form: " + form);
    parameter.value = ParameterValueFromJson(node.at("value"), form);
    return parameter;
}

LibraryPart PartOf(const json& node)
{
    LibraryPart part;
    part.name = node.at("name").get<std::string>();
    part.uniqueId = node.at("uniqueId").get<std::string>();
    if (!IsUniqueId(part.uniqueId))
        throw LibraryContainerError("part " + part.name + " has no valid unique ID: " + part.uniqueId);
    part.script = node.value("script", "");
    part.a = node.value("a", 1.0);
    part.b = node.value("b", 1.0);
    std::set<std::string> names;
    for (const json& parameter : node.value("parameters", json::array())) {
        part.parameters.push_back(ParameterOf(parameter, part.name));
        if (!names.insert(part.parameters.back().name).second)
            throw LibraryContainerError("part " + part.name + " declares " + part.parameters.back().name + " twice");
    }
    return part;
}

}  // namespace

Library LoadLibraryContainer(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in)
        throw LibraryContainerError("cannot open library container " + file.string());
    try {
        const json root = json::parse(in);
        if (root.value("format", "") != kFormat)
            throw LibraryContainerError("not a library container: " + file.string());
        Library library;
        library.location = file;
        for (const json& part : root.at("parts"))
            library.parts.push_back(PartOf(part));
        return library;
    } catch (const json::exception& error) {
        throw LibraryContainerError("bad library container " + file.string() + ": " + error.what());
    } catch (const ParameterJsonError& error) {
        throw LibraryContainerError("bad library container " + file.string() + ": " + error.what());
    }
}

}  // namespace Model
