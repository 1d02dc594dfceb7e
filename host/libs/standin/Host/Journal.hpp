#pragma once
// Everything the host shows the user, in order: reports, dialogs, progress, menus and the like.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

struct JournalEntry {
    std::string kind;  // "report", "dialog", "menu", "load", "unanswered", ...
    std::string text;  // UTF-8

    friend bool operator==(const JournalEntry&, const JournalEntry&) = default;
};

class Journal {
public:
    using Listener = std::function<void(const JournalEntry&)>;

    void Record(std::string kind, std::string text);
    const std::vector<JournalEntry>& Entries() const { return entries_; }
    std::vector<std::string> TextsOf(std::string_view kind) const;
    void SetListener(Listener listener) { listener_ = std::move(listener); }
    void Clear() { entries_.clear(); }

private:
    std::vector<JournalEntry> entries_;
    Listener listener_;
};

}  // namespace Host
