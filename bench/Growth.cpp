/*
 * Keeps the times of benchmark runs in one table for the whole process and works out growth
 * exponents from it. RecordRun fills the table, GrowthExponent adds a run and compares it with the
 * road's smallest size so far, and PrintGrowth reads everything at the end.
 */
#include "Growth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>
#include <vector>

namespace Bench {
namespace {

// Road, then size, then the times of its runs; in order of road name and size.
using RunTimes = std::map<std::string, std::map<double, std::vector<double>>>;

RunTimes& Runs()
{
    static RunTimes runs;
    return runs;
}

// Sorts its own copy, so the recorded runs keep their order. The list must not be empty; {4, 1, 2,
// 3} gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

struct Point {
    double size;
    double seconds;
};

// Sizes 10 and 100 with times of 1 s and 100 s give a slope of 2. It needs two different sizes, as
// a single one leaves the variance at 0.
double SlopeOfLogs(const std::vector<Point>& points)
{
    double meanX = 0.0;
    double meanY = 0.0;
    for (const Point& point : points) {
        meanX += std::log(point.size) / static_cast<double>(points.size());
        meanY += std::log(point.seconds) / static_cast<double>(points.size());
    }
    double covariance = 0.0;
    double variance = 0.0;
    for (const Point& point : points) {
        const double dx = std::log(point.size) - meanX;
        covariance += dx * (std::log(point.seconds) - meanY);
        variance += dx * dx;
    }
    return covariance / variance;
}

std::string Formatted(const char* format, double first, double second = 0.0, double third = 0.0)
{
    char text[96];
    std::snprintf(text, sizeof text, format, first, second, third);
    return text;
}

}  // namespace

void RecordRun(const std::string& road, double size, double seconds)
{
    // Zero and negative values have no usable logarithm, so they never enter the table.
    if (size > 0.0 && seconds > 0.0)
        Runs()[road][size].push_back(seconds);
}

double GrowthExponent(const std::string& road, double size, double seconds)
{
    RecordRun(road, size, seconds);
    const auto found = Runs().find(road);
    if (found == Runs().end())
        return 0.0;
    const auto& [smallest, times] = *found->second.begin();
    if (size == smallest || seconds <= 0.0)
        return 0.0;
    // With a median of 2 s at size 100, a run of 8 s at size 200 gives log 4 / log 2 = 2.
    return std::log(seconds / Median(times)) / std::log(size / smallest);
}

void PrintGrowth(std::ostream& out)
{
    for (const auto& [road, sizes] : Runs()) {
        if (sizes.size() < 2)
            continue;
        std::vector<Point> points;
        for (const auto& [size, times] : sizes)
            points.push_back({size, Median(times)});
        out << "Growth " << road << ": N^" << Formatted("%.2f", SlopeOfLogs(points));
        for (std::size_t k = 1; k < points.size(); ++k) {
            const Point& from = points[k - 1];
            const Point& to = points[k];
            out << ", " << Formatted("%g to %g: x%.2f", from.size, to.size, to.seconds / from.seconds)
                << Formatted(" (N^%.2f)", std::log(to.seconds / from.seconds) / std::log(to.size / from.size));
        }
        out << '\n';
    }
}

}  // namespace Bench
