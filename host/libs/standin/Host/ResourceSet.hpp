#pragma once
// The parsed resource set of an add-on's resource module, as the host reads it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GS/Definitions.hpp"
#include "RS/ResourceModule.hpp"

namespace Host {

struct Rect {
    Int32 x = 0;
    Int32 y = 0;
    Int32 width = 0;
    Int32 height = 0;
};

struct DialogItemResource {
    std::string type;  // "button", "statictext", "textedit", "usercontrol", "checkbox", "listview"
    Rect rect;
    std::u16string text;
    std::vector<Int32> data16;
    std::vector<Int32> data32;
};

struct DialogResource {
    std::u16string title;
    Rect rect;
    std::vector<DialogItemResource> items;  // item 1 first
};

struct AlertResource {
    std::u16string title;
    std::u16string message;
    std::u16string explanation;
    std::vector<std::u16string> buttons;
};

class ResourceSet {
public:
    explicit ResourceSet(GSResModule module);

    const std::u16string* String(Int32 listId, Int32 entry) const;
    // The entries of a list in order, from entry 1 up to the first missing one.
    std::vector<std::u16string> List(Int32 listId) const;
    const DialogResource* Dialog(Int32 dialogId) const;
    const AlertResource* Alert(Int32 alertId) const;
    std::optional<std::vector<UInt32>> Identifier(Int32 id) const;

private:
    std::map<Int32, std::map<Int32, std::u16string>> strings_;
    std::map<Int32, DialogResource> dialogs_;
    std::map<Int32, AlertResource> alerts_;
    std::map<Int32, std::vector<UInt32>> identifiers_;
};

// The parsed set of a module, read once and kept until the module is forgotten.
const ResourceSet& ResourcesOf(GSResModule module);
// Drops the parsed set of a module that is about to be unloaded.
void ForgetResources(GSResModule module);

}  // namespace Host
