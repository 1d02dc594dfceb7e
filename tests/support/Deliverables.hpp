#pragma once
// The three builds of the add-on, as the tests find them.

#include <filesystem>
#include <iosfwd>
#include <string>

namespace Tests {

enum class Build { English22, Hungarian21, Hungarian20 };

inline constexpr Build kAllBuilds[] = {Build::English22, Build::Hungarian21, Build::Hungarian20};

std::filesystem::path DeliverablePath(Build build);
std::string BuildName(Build build);
// The build's name in the test's output.
void PrintTo(Build build, std::ostream* out);

}  // namespace Tests
