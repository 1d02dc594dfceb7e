#pragma once
// The host's growable array.

#include <vector>

namespace GS {

template <class T>
using Array = std::vector<T>;

}  // namespace GS
