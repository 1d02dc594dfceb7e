/*
 * Turns journal entries into output lines, at once when verbose and otherwise held until EndStep.
 * Print merges a repeated "model" or "layer" entry into the held line that says the same, found
 * through repeatable_, whose values are indexes into held_. EndStep sorts, writes and then clears
 * both containers together, because sorting makes those indexes stale. The last step needs its
 * EndStep too, since nothing is written on destruction.
 */
#include "JournalPrinter.hpp"

#include <algorithm>
#include <string_view>

namespace HostSim {
namespace {

// The host writes an element's GUID as 8-4-4-4-12 upper-case hexadecimal digits.
constexpr std::string_view kGuidShape = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";

bool IsGuid(std::string_view text)
{
    const auto fits = [](char shape, char c) {
        return shape == '-' ? c == '-' : (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    };
    // The four-iterator form also compares the lengths, so a shorter or longer text is no GUID and
    // is not read past its end.
    return std::equal(kGuidShape.begin(), kGuidShape.end(), text.begin(), text.end(), fits);
}

std::size_t FindGuid(std::string_view text)
{
    // The length is added to the position, not subtracted from the text's size, which would wrap
    // round for a text shorter than 36 characters.
    for (std::size_t at = 0; at + kGuidShape.size() <= text.size(); ++at) {
        if (IsGuid(text.substr(at, kGuidShape.size())))
            return at;
    }
    return std::string::npos;
}

// The lines that say the same of each element or layer a command goes through.
bool RepeatsPerElement(const Host::JournalEntry& entry) { return entry.kind == "model" || entry.kind == "layer"; }

}  // namespace

void JournalPrinter::Print(const Host::JournalEntry& entry)
{
    if (verbose_) {
        out_ << entry.kind << ": " << entry.text << '\n';
        return;
    }
    const std::size_t arrival = arrivals_++;
    if (!RepeatsPerElement(entry)) {
        held_.push_back({entry, std::string::npos, 1, {}, arrival});
        return;
    }
    // Lines that differ only in the element they name say the same.
    const std::size_t elementAt = FindGuid(entry.text);
    std::string element;
    std::string says = entry.text;
    if (elementAt != std::string::npos) {
        element = entry.text.substr(elementAt, kGuidShape.size());
        // A NUL takes the GUID's place in the key, so lines naming different elements share one
        // key.
        says.replace(elementAt, kGuidShape.size(), 1, '\0');
    }
    // held_.size() is the index the new line is about to get, so the push_back must follow before
    // anything else is added.
    const auto [found, isNew] = repeatable_.try_emplace(entry.kind + ": " + says, held_.size());
    if (isNew) {
        held_.push_back({entry, elementAt, 1, {}, arrival});
    } else {
        HeldLine& line = held_[found->second];
        ++line.times;
        // The line moves to its latest arrival: one that came as 0 and 2 is printed after the
        // entry that came as 1.
        line.lastArrival = arrival;
    }
    if (!element.empty())
        held_[found->second].elements.insert(std::move(element));
}

void JournalPrinter::EndStep()
{
    std::sort(held_.begin(), held_.end(),
              [](const HeldLine& a, const HeldLine& b) { return a.lastArrival < b.lastArrival; });
    for (const HeldLine& line : held_)
        Write(line);
    held_.clear();
    repeatable_.clear();
}

void JournalPrinter::Write(const HeldLine& line) const
{
    std::string text = line.first.text;
    const std::size_t named = line.elements.size();
    // With a single element the text keeps its GUID, however often the line came.
    if (named > 1) {
        // "element X changed" becomes "3 elements changed", "parameters of X changed" "parameters of 3 elements changed".
        constexpr std::string_view kElement = "element ";
        const std::string elements = std::to_string(named) + " elements";
        const bool saysElement = line.elementAt >= kElement.size() &&
                                 text.compare(line.elementAt - kElement.size(), kElement.size(), kElement) == 0;
        if (saysElement)
            text.replace(line.elementAt - kElement.size(), kElement.size() + kGuidShape.size(), elements);
        else
            text.replace(line.elementAt, kGuidShape.size(), elements);
    }
    // The count is left out when it equals the number of elements: 6 elements in 6 lines add
    // nothing, 3 elements in 7 lines add ", 7 times". A text without a GUID names 0 elements, so
    // its repeats are counted.
    if (line.times > 1 && line.times != named)
        text += ", " + std::to_string(line.times) + " times";
    out_ << line.first.kind << ": " << text << '\n';
}

}  // namespace HostSim
