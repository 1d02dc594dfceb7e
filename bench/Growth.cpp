#include "Growth.hpp"

#include <cmath>
#include <map>

namespace Bench {

double GrowthExponent(const std::string& road, double size, double seconds)
{
    struct Measure {
        double size;
        double seconds;
    };
    static std::map<std::string, Measure> smallest;
    const auto [found, first] = smallest.try_emplace(road, Measure{size, seconds});
    Measure& base = found->second;
    if (!first && size <= base.size)
        base = {size, seconds};
    if (size == base.size || base.seconds <= 0.0 || seconds <= 0.0)
        return 0.0;
    return std::log(seconds / base.seconds) / std::log(size / base.size);
}

}  // namespace Bench
