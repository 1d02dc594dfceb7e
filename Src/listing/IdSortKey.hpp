#pragma once
// An ID split once for the ID order of the listing phases, so that a sort reads each ID once and
// not at every comparison.

#include <string>
#include <string_view>
#include <vector>

#include "api/Types.hpp"

class IdSortKey {
public:
    explicit IdSortKey(std::string_view id);

    // Negative when this ID goes before the other, positive when after, 0 when they count as equal.
    // IDs that both end in digits and whose prefixes before the digits are equal ignoring case go
    // by the value of those digits (A9 before A10, A01 equal to A1); any other pair goes by
    // dictionary order: ignoring case first, then by case. Texts count up to a zero byte, as the
    // host's comparisons read them.
    Int32 Compare(const IdSortKey& other) const;

    // The dictionary order alone: ignoring case first, then by case.
    Int32 CompareAsText(const IdSortKey& other) const;

    bool EndsInDigit() const { return endsInDigit_; }
    const std::string& FoldedPrefix() const { return foldedPrefix_; }

private:
    bool endsInDigit_ = false;
    std::string foldedPrefix_;  // all before the trailing digits, in small letters
    std::string digits_;        // the trailing digits without leading zeros
    std::string foldedText_;    // the whole ID in small letters
    std::string text_;
};

// Whether the ID order is a strict weak order on these IDs, so that any stable sort gives what the
// listing's bubble sort gives. IDs that end in digits after prefixes equal ignoring case form a
// class, ordered by number inside it and by dictionary order against every other ID. When each
// class is one unbroken run of the IDs in dictionary order (no other ID lies between two of its
// members), every other ID goes before all of a class or after all of it, and the order is the
// dictionary order of the runs with the numbers inside them: a strict weak order. So it is, among
// others, when every ID ends in digits under one prefix, or none ends in a digit. Where a class is
// broken the order may go in a circle (A9 < A10 < A5B < A9).
bool OrdersConsistently(const std::vector<IdSortKey>& keys);
