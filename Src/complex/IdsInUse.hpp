#pragma once
// The IDs already in use: the strIronID of every object on the visible layers of the current story.

#include <optional>
#include <string>
#include <vector>

class IdsInUse {
public:
    // None until collected; or the IDs of a list.
    IdsInUse() = default;
    explicit IdsInUse(std::vector<std::string> ids) : listed_(std::move(ids)) {}

    // Makes ready to answer: the host's index answers for each ID asked about; when the host has none,
    // every object's strIronID is read at once under the host's progress window. False when that scan
    // finds no object list or the user cancels it; the progress window is closed on every way out.
    bool Collect();

    // Whether an object holds the ID, compared as the 8-bit text its strIronID converts to. An ID the
    // host's index cannot be asked about counts as in use.
    bool Contains(const std::string& id) const;

private:
    bool askHost_ = false;
    std::vector<std::string> listed_;  // scanned, or given
};
