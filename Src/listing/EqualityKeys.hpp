#pragma once
// Keys under which the listing phases look for equal records without comparing every pair. A key is
// made of the fields that IsEqual compares exactly: records with different keys are never equal,
// records with the same key are equal unless the fields compared otherwise differ (extra value 0
// under a length filter, values within a tolerance), so the phases still ask IsEqual inside a key.

#include <optional>
#include <string>

#include "listing/ComplexIronProperties.hpp"
#include "listing/IronProperties.hpp"

// The type values, the data values that count and the quality text ignoring case. None for a
// record that equals nothing, not even itself: a NaN among those values, or fewer data values than
// it counts.
std::optional<std::string> EqualityKeyOf(const IronProperties& record);

// The row count, which arrays the record holds and their sizes, its mirror flags and its quality
// texts; with the group's ID, which complex groups must share to be equal.
std::string EqualityKeyOf(const ComplexIronProperties& record, const std::string& groupId);
