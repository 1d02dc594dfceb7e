/*
 * Splits each ID at construction into a case-folded prefix and its trailing digits, then compares
 * two IDs from those stored parts alone. OrdersConsistently sorts the same keys by plain
 * dictionary order and looks for IDs of one prefix class that are torn apart by another ID.
 */
#include "listing/IdSortKey.hpp"

#include <algorithm>
#include <unordered_set>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char SmallForm(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), SmallForm);
    return folded;
}

// The sign of a comparison as the host answers it: its bytes count as unsigned.
Int32 SignOf(int order) { return order < 0 ? -1 : (order > 0 ? 1 : 0); }

}  // namespace

IdSortKey::IdSortKey(std::string_view id)
{
    id = id.substr(0, id.find('\0'));
    std::size_t digitsStart = id.size();
    while (digitsStart > 0 && IsDigit(id[digitsStart - 1]))
        --digitsStart;
    endsInDigit_ = digitsStart < id.size();
    foldedPrefix_ = Folded(id.substr(0, digitsStart));
    std::string_view digits = id.substr(digitsStart);
    // An all-zero number such as the 00 in A00 has no other digit, so find_first_not_of answers
    // npos and the min strips everything: zero is the empty text.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    digits_ = digits;
    foldedText_ = Folded(id);
    text_ = id;
}

Int32 IdSortKey::Compare(const IdSortKey& other) const
{
    if (endsInDigit_ && other.endsInDigit_ && foldedPrefix_ == other.foldedPrefix_) {
        // Without leading zeros the longer number is the larger (9 before 10), and equal lengths
        // compare digit by digit, so no number is too long to compare.
        if (digits_.size() != other.digits_.size())
            return digits_.size() < other.digits_.size() ? -1 : 1;
        return SignOf(digits_.compare(other.digits_));
    }
    return CompareAsText(other);
}

Int32 IdSortKey::CompareAsText(const IdSortKey& other) const
{
    if (const Int32 folded = SignOf(foldedText_.compare(other.foldedText_)); folded != 0)
        return folded;
    return SignOf(text_.compare(other.text_));
}

bool OrdersConsistently(const std::vector<IdSortKey>& keys)
{
    std::vector<const IdSortKey*> inTextOrder;
    inTextOrder.reserve(keys.size());
    for (const IdSortKey& key : keys)
        inTextOrder.push_back(&key);
    std::sort(inTextOrder.begin(), inTextOrder.end(),
              [](const IdSortKey* a, const IdSortKey* b) { return a->CompareAsText(*b) < 0; });
    // Walks the runs of the classes in dictionary order; a class met again after its run is broken.
    std::unordered_set<std::string_view> classesPassed;
    // Null while the walk is outside any class.
    const IdSortKey* runOf = nullptr;
    for (const IdSortKey* key : inTextOrder) {
        const bool sameRun = runOf != nullptr && key->EndsInDigit() && key->FoldedPrefix() == runOf->FoldedPrefix();
        if (sameRun)
            continue;
        if (runOf != nullptr)
            classesPassed.insert(runOf->FoldedPrefix());
        runOf = key->EndsInDigit() ? key : nullptr;
        // With A10, A5B and A9 in text order, A10 opens class a, A5B closes it, and A9 opens it
        // again: the answer is false.
        if (runOf != nullptr && classesPassed.count(runOf->FoldedPrefix()) != 0)
            return false;
    }
    return true;
}
