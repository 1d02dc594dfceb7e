#include "listing/IdSortKey.hpp"

#include <algorithm>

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
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    digits_ = digits;
    foldedText_ = Folded(id);
    text_ = id;
}

Int32 IdSortKey::Compare(const IdSortKey& other) const
{
    if (endsInDigit_ && other.endsInDigit_ && foldedPrefix_ == other.foldedPrefix_) {
        if (digits_.size() != other.digits_.size())
            return digits_.size() < other.digits_.size() ? -1 : 1;
        return SignOf(digits_.compare(other.digits_));
    }
    if (const Int32 folded = SignOf(foldedText_.compare(other.foldedText_)); folded != 0)
        return folded;
    return SignOf(text_.compare(other.text_));
}

bool OrdersConsistently(const std::vector<IdSortKey>& keys)
{
    if (keys.empty())
        return true;
    if (!keys.front().EndsInDigit())
        return std::none_of(keys.begin(), keys.end(), [](const IdSortKey& key) { return key.EndsInDigit(); });
    const std::string& prefix = keys.front().FoldedPrefix();
    return std::all_of(keys.begin(), keys.end(),
                       [&prefix](const IdSortKey& key) { return key.EndsInDigit() && key.FoldedPrefix() == prefix; });
}
