#pragma once
// The straight program the benchmark measures the add-on against: the same logical work as a
// cutting-list run and its export, written plainly for the rebars of the workloads. It reads the
// project and the object library, groups the rebars by an exact key in a hash map, makes the IDs
// unique, sorts the groups by ID in natural order, joins the groups of equal rebars, writes every
// rebar's mark, and answers the cutting list as the export writes it.

#include <filesystem>
#include <string>

namespace Bench {

std::string StraightCuttingList(const std::filesystem::path& project, const std::filesystem::path& library);

}  // namespace Bench
