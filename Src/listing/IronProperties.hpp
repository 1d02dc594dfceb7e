#pragma once
// The listing record of one rebar-type object: a rebar, stirrup, concrete block or mesh.

#include <array>
#include <string>
#include <vector>

#include "api/Types.hpp"

struct IronProperties {
    API_Guid elementGuid;
    bool isRebar = false;
    bool isStirrup = false;
    bool isConcrete = false;
    bool isListing = false;
    bool filterLength = false;
    std::array<double, 3> symbMin{};  // smallest x, y, z of the reference points
    std::array<double, 3> symbMax{};  // largest x, y, z of the reference points
    double posX = 0.0;
    double posY = 0.0;
    double level = 0.0;
    std::array<double, 4> box{};  // xMin, yMin, xMax, yMax of the 3D bounds in the plan
    double angle = 0.0;
    std::array<double, 4> type{};  // type[2] is the number of data values that count
    std::vector<double> data;
    std::array<double, 10> extra{};
    std::array<double, 5> listing{};  // values 0, 3 and 4 add up when items merge
    std::string quality;
    bool mirrored = false;

    // The number of data values that count: type[2] truncated toward zero; 0 when it is not a
    // positive number, at most the largest Int32.
    Int32 DataCount() const;

    // Whether two items are the same for a cutting list. Numbers compare exactly (a NaN equals
    // nothing, -0.0 equals 0.0): the four type values, the data values at every index below
    // type[2], and extra[0] when either item filters by length; the quality texts compare without
    // regard to case. A record holding fewer data values than it makes count equals nothing.
    bool IsEqual(const IronProperties& other) const;

    // Adds the other record's listing values 0, 3 and 4 to this one's.
    void AddListing(const IronProperties& other);
};
