/*
 * Parses a module's four JSON files into maps keyed by number and answers lookups from them.
 * ResourcesOf builds the set when a module is first asked for and keeps it until ForgetResources,
 * so later requests do no parsing. String, Dialog and Alert return pointers into that set, which
 * must not be used after the module is forgotten.
 */
#include "Host/ResourceSet.hpp"

#include <memory>
#include <nlohmann/json.hpp>

#include "Host/CodePage.hpp"
#include "RS/Resources.hpp"

namespace Host {
namespace {

nlohmann::json ParseFile(GSResModule module, std::string_view name)
{
    const GSResourceFile* file = RSFindFile(module, name);
    // A missing file reads as an empty object, so the constructor's loop over it does nothing and
    // the module just has no such resources.
    if (file == nullptr)
        return nlohmann::json::object();
    return nlohmann::json::parse(file->data, file->data + file->size);
}

std::u16string TextOf(const nlohmann::json& node, const char* key)
{
    // An absent key reads as empty text. The rect, items and buttons keys are not optional in this
    // way: at() throws without them.
    return node.contains(key) ? FromUtf8(node.at(key).get<std::string>()) : std::u16string{};
}

Rect RectOf(const nlohmann::json& node)
{
    const auto& r = node.at("rect");
    return {r.at(0).get<Int32>(), r.at(1).get<Int32>(), r.at(2).get<Int32>(), r.at(3).get<Int32>()};
}

std::vector<Int32> NumbersOf(const nlohmann::json& node, const char* key)
{
    return node.contains(key) ? node.at(key).get<std::vector<Int32>>() : std::vector<Int32>{};
}

// The map is a local static, so it exists as soon as anyone asks for it, even during static
// initialization.
std::map<GSResModule, std::unique_ptr<ResourceSet>>& Cache()
{
    static std::map<GSResModule, std::unique_ptr<ResourceSet>> cache;
    return cache;
}

}  // namespace

ResourceSet::ResourceSet(GSResModule module)
{
    const nlohmann::json strings = ParseFile(module, "strings.json");
    const nlohmann::json dialogs = ParseFile(module, "dialogs.json");
    const nlohmann::json alerts = ParseFile(module, "alerts.json");
    const nlohmann::json identifiers = ParseFile(module, "identifier.json");
    // JSON object keys are text, so ids and entry numbers pass through std::stoi, which throws on
    // a key that does not begin with a number.
    for (const auto& [listId, entries] : strings.items()) {
        auto& list = strings_[std::stoi(listId)];
        for (const auto& [entry, text] : entries.items())
            list[std::stoi(entry)] = FromUtf8(text.get<std::string>());
    }
    for (const auto& [dialogId, node] : dialogs.items()) {
        DialogResource dialog{TextOf(node, "title"), RectOf(node), {}};
        // Items keep their order in the JSON array, so moving one in the file moves it in the
        // dialog.
        for (const auto& item : node.at("items"))
            dialog.items.push_back({item.at("type").get<std::string>(), RectOf(item), TextOf(item, "text"),
                                    NumbersOf(item, "data16"), NumbersOf(item, "data32")});
        dialogs_[std::stoi(dialogId)] = std::move(dialog);
    }
    for (const auto& [alertId, node] : alerts.items()) {
        AlertResource alert{TextOf(node, "title"), TextOf(node, "message"), TextOf(node, "explanation"), {}};
        for (const auto& button : node.at("buttons"))
            alert.buttons.push_back(FromUtf8(button.get<std::string>()));
        alerts_[std::stoi(alertId)] = std::move(alert);
    }
    for (const auto& [id, values] : identifiers.items())
        identifiers_[std::stoi(id)] = values.get<std::vector<UInt32>>();
}

const std::u16string* ResourceSet::String(Int32 listId, Int32 entry) const
{
    const auto list = strings_.find(listId);
    if (list == strings_.end())
        return nullptr;
    const auto text = list->second.find(entry);
    return text == list->second.end() ? nullptr : &text->second;
}

std::vector<std::u16string> ResourceSet::List(Int32 listId) const
{
    std::vector<std::u16string> entries;
    // Entries count from 1 and the list ends at the first gap: with 1, 2 and 4 present, only 1 and
    // 2 are returned.
    for (Int32 entry = 1; const std::u16string* text = String(listId, entry); ++entry)
        entries.push_back(*text);
    return entries;
}

const DialogResource* ResourceSet::Dialog(Int32 dialogId) const
{
    const auto dialog = dialogs_.find(dialogId);
    return dialog == dialogs_.end() ? nullptr : &dialog->second;
}

const AlertResource* ResourceSet::Alert(Int32 alertId) const
{
    const auto alert = alerts_.find(alertId);
    return alert == alerts_.end() ? nullptr : &alert->second;
}

std::optional<std::vector<UInt32>> ResourceSet::Identifier(Int32 id) const
{
    const auto values = identifiers_.find(id);
    if (values == identifiers_.end())
        return std::nullopt;
    // This is a copy, so unlike the pointers from the other lookups it outlives the set.
    return values->second;
}

const ResourceSet& ResourcesOf(GSResModule module)
{
    auto& slot = Cache()[module];
    // If parsing throws, the slot stays null and the next request tries again.
    if (!slot)
        slot = std::make_unique<ResourceSet>(module);
    return *slot;
}

// Ends the life of the references ResourcesOf gave out for this module; the next request parses
// its files again.
void ForgetResources(GSResModule module) { Cache().erase(module); }

}  // namespace Host
