/*
 * Stores entries in the order recorded and hands each new one to the listener, if one is set, once
 * it is stored.
 */
#include "Host/Journal.hpp"

namespace Host {

void Journal::Record(std::string kind, std::string text)
{
    entries_.push_back({std::move(kind), std::move(text)});
    if (listener_)
        listener_(entries_.back());
}

std::vector<std::string> Journal::TextsOf(std::string_view kind) const
{
    std::vector<std::string> texts;
    for (const auto& entry : entries_) {
        if (entry.kind == kind)
            texts.push_back(entry.text);
    }
    return texts;
}

}  // namespace Host
