// The shipped example played on each Hungarian build, its menu items and palette labels translated
// through the two resource sets, does what the English build does: hostsim prints the same lines with
// the same numbers, whatever the texts say.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostSimRun.hpp"

namespace {

using nlohmann::json;
using Tests::Build;

json ReadJson(const std::filesystem::path& file) { return json::parse(std::ifstream(file)); }

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The string lists that name what a session picks: the palette's labels and the three menus.
constexpr const char* kNamingLists[] = {"201", "32511", "32512", "32515"};

// A string-list entry as the user sees it: a menu item without its shortcut and icon codes.
std::string Shown(const json& entry)
{
    const std::string text = entry.get<std::string>();
    return text.substr(0, text.find('^'));
}

// The English names of menus and labels with their counterparts in the language's resources.
std::map<std::string, std::string> NamesIn(const std::string& language)
{
    const std::filesystem::path resources(RESOURCES);
    const json english = ReadJson(resources / "en" / "strings.json");
    const json translated = ReadJson(resources / language / "strings.json");
    std::map<std::string, std::string> names;
    for (const char* list : kNamingLists) {
        for (const auto& [entry, text] : english.at(list).items())
            names[Shown(text)] = Shown(translated.at(list).at(entry));
    }
    return names;
}

// The session with the menu items and palette labels it names by their English texts renamed.
std::string Translated(json session, const std::map<std::string, std::string>& names)
{
    const auto rename = [&names](json& value) {
        if (const auto name = value.is_string() ? names.find(value.get<std::string>()) : names.end();
            name != names.end())
            value = name->second;
    };
    for (json& step : session.at("steps")) {
        if (step.contains("menu"))
            rename(step["menu"]);
        if (step.contains("palette") && step["palette"].is_object()) {
            for (json& value : step["palette"])
                rename(value);
        }
    }
    return session.dump();
}

struct Played {
    int exitStatus;
    std::vector<std::string> lines;
};

Played PlayExample(Build build, const std::string& session)
{
    const Tests::TempFolder folder;
    const Tests::ProcessResult run =
        Tests::RunHostSim(folder, ReadText(Tests::ExampleProject()), session, {}, build);
    Played played{run.exitStatus, {}};
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);)
        played.lines.push_back(line);
    return played;
}

// The host version number each build reports itself with.
std::string VersionNumberOf(Build build)
{
    switch (build) {
    case Build::English22:
        return "22000";
    case Build::Hungarian21:
        return "21000";
    case Build::Hungarian20:
        return "20000";
    }
    return {};
}

// A line of hostsim's output with its texts aside: the kind of line (hostsim's own words before the
// first colon; none on the further lines of a text) and the numbers it shows outside quotes and
// words. The size of a text in bytes and the build's own version number belong to the texts.
std::string WithoutTexts(const std::string& line, Build build)
{
    static const std::regex kind(R"(^([a-z][a-z ]*): )");
    static const std::regex quoted(R"("[^"]*")");
    static const std::regex escapedByte(R"(\\x[0-9A-F]{2})");
    static const std::regex escapedSpace(R"(\\[trn])");
    static const std::regex textSize(R"([0-9]+ bytes)");
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?)");

    std::smatch match;
    std::string normal = std::regex_search(line, match, kind) ? match[1].str() + ":" : ":";
    std::string rest = std::regex_replace(line, quoted, "\"\"");
    rest = std::regex_replace(rest, escapedByte, "x");
    rest = std::regex_replace(rest, escapedSpace, " ");
    rest = std::regex_replace(rest, textSize, "bytes");
    rest = std::regex_replace(rest, std::regex("\\b" + VersionNumberOf(build) + "\\b"), "version");
    // Words are runs of letters, digits and the marks inside numbers; bytes beyond ASCII are letters.
    std::string word;
    const auto endWord = [&] {
        if (std::regex_match(word, number))
            normal += " " + word;
        word.clear();
    };
    for (const char c : rest) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || byte >= 0x80 || c == '.' || c == '-' || c == '+' || c == '_')
            word += c;
        else
            endWord();
    }
    endWord();
    return normal;
}

const Played& EnglishRun()
{
    static const Played played = PlayExample(Build::English22, ReadText(Tests::ExampleSession()));
    return played;
}

class HungarianBuild : public testing::TestWithParam<Build> {};

TEST_P(HungarianBuild, PlaysTheExampleAsTheEnglishBuildDoesTextsAside)
{
    const Played& english = EnglishRun();
    ASSERT_EQ(english.exitStatus, 0);
    const Played hungarian = PlayExample(GetParam(), Translated(ReadJson(Tests::ExampleSession()), NamesIn("hu")));
    EXPECT_EQ(hungarian.exitStatus, 0) << "the session was played as written";
    ASSERT_EQ(hungarian.lines.size(), english.lines.size());
    int differences = 0;
    for (std::size_t i = 0; i < english.lines.size() && differences < 10; ++i) {
        if (WithoutTexts(hungarian.lines[i], GetParam()) != WithoutTexts(english.lines[i], Build::English22)) {
            ADD_FAILURE() << "line " << i + 1 << ":\n    is        " << hungarian.lines[i] << "\n    in English "
                          << english.lines[i];
            ++differences;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, HungarianBuild, testing::Values(Build::Hungarian21, Build::Hungarian20),
                         [](const testing::TestParamInfo<Build>& c) { return Tests::BuildName(c.param); });

}  // namespace
