#pragma once
// What the listing records share: the bound of their 8-bit texts and the listing values that add
// up.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// An 8-bit text of the add-on (an ID, a quality text) holds at most this many bytes with its
// terminating zero.
inline constexpr std::size_t kListingTextSize = 1024;

// The listing values that add up when equal items merge; the others stay those of the first item.
inline constexpr std::array<std::size_t, 3> kSummedListingValues{0, 3, 4};

// The text cut to what a listing text holds. The readers already deliver texts within the bound,
// cut on character boundaries, so the cut only guards against a longer source.
inline std::string BoundedListingText(std::string_view text)
{
    return std::string(text.substr(0, kListingTextSize - 1));
}
