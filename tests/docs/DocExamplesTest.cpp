// The documentation's worked examples are played as written: every labelled project and session pair
// of docs/*.md runs with hostsim on the build it names, exits 0 and prints the output lines it shows,
// so that the documentation cannot drift from what is built.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Deliverables.hpp"
#include "DocExamples.hpp"
#include "HostSimRun.hpp"

namespace {

// The names the reader accepts in session labels. BuildNamed searches the same builds, so an
// accepted name can be turned back into its build.
std::vector<std::string> BuildNames()
{
    std::vector<std::string> names;
    for (const Tests::Build build : Tests::kAllBuilds)
        names.push_back(Tests::BuildName(build));
    return names;
}

// The build of that name; the reader has refused any other name.
Tests::Build BuildNamed(const std::string& name)
{
    for (const Tests::Build build : Tests::kAllBuilds) {
        if (Tests::BuildName(build) == name)
            return build;
    }
    // Not reached for examples from Docs(), because ReadDocs gives the reader the very names this
    // loop compares with.
    return Tests::Build::English22;
}

// Reads each .md file directly in the DOCS folder, without its subfolders, and joins the results.
// Names are checked for doubles within one file only, as each file is read by itself.
Tests::DocExamples ReadDocs()
{
    Tests::DocExamples all;
    std::vector<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception; the lack of examples then fails the first test below.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(DOCS, noFolder)) {
        if (entry.path().extension() == ".md")
            files.push_back(entry.path());
    }
    // The directory is walked in no fixed order; sorting keeps the order of tests and errors the
    // same on each machine.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        Tests::DocExamples read = Tests::ReadDocExamples(Tests::FileText(file), file.filename().string(), BuildNames());
        all.examples.insert(all.examples.end(), read.examples.begin(), read.examples.end());
        all.errors.insert(all.errors.end(), read.errors.begin(), read.errors.end());
    }
    return all;
}

// Read at the first call and kept, so that the registration of the tests and the tests themselves
// work on the same examples.
const Tests::DocExamples& Docs()
{
    static const Tests::DocExamples docs = ReadDocs();
    return docs;
}

// Reports each reader error as a failure of its own. The check for emptiness matters because the
// parameterized suite below is allowed to have no tests, and would then pass without playing
// anything.
TEST(DocExamples, EveryLabelledBlockBelongsToAPlayableExample)
{
    for (const std::string& error : Docs().errors)
        ADD_FAILURE() << error;
    EXPECT_FALSE(Docs().examples.empty()) << "the reader found no example in " << DOCS;
}

// The lines in order, each a whole line of the output; answers the first one missing.
std::optional<std::string> FirstMissing(const std::string& output, const std::vector<std::string>& lines)
{
    std::size_t from = 0;
    for (const std::string& line : lines) {
        std::size_t at = from;
        for (;;) {
            // The added '\n' ties the match to the end of a line and the check below to its start.
            // Looking for "x" in "ax\nx\n", the find at 1 follows an 'a' and is skipped; the one
            // at 3 follows a '\n' and counts. A last line without '\n' is not matched.
            at = output.find(line + '\n', at);
            if (at == std::string::npos)
                return line;
            if (at == 0 || output[at - 1] == '\n')
                break;
            ++at;
        }
        // The search resumes after the matched line: a line expected twice must be printed twice,
        // while other lines may stand between the expected ones. In the example above it goes on
        // from 5.
        from = at + line.size() + 1;
    }
    return std::nullopt;
}

class DocExample : public testing::TestWithParam<Tests::DocExample> {};

TEST_P(DocExample, PlaysAsWrittenAndPrintsWhatTheDocsShow)
{
    const Tests::DocExample& example = GetParam();
    const Tests::TempFolder folder;

    // An example without a project block passes an empty optional, which is distinct from a
    // project with empty text.
    const Tests::ProcessResult run =
        Tests::RunHostSim(folder, example.project, example.session, {}, BuildNamed(example.build));

    // These checks do not stop the test, so a failed run still shows its sanitizer report and the
    // first missing line.
    EXPECT_EQ(run.exitStatus, 0) << example.source << "\n" << run.err << run.out;
    EXPECT_FALSE(Tests::HoldsSanitizerReport(run)) << run.err;
    if (const auto missing = FirstMissing(run.out, example.expectedLines))
        ADD_FAILURE() << example.source << ": hostsim does not print, in the order shown, the line\n  " << *missing
                      << "\nIt printed:\n"
                      << run.out;
}

// gtest takes only letters, digits and underscores in a test name, and no name twice in a suite.
// Example names must therefore differ across all documents even after this replacement: `a-b` and
// `a.b` both become `a_b`.
std::string NameOf(const testing::TestParamInfo<Tests::DocExample>& info)
{
    std::string name;
    for (const char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Docs, DocExample, testing::ValuesIn(Docs().examples), NameOf);
// Without this gtest would add a failure of its own when the documentation holds no example; the
// first test already reports that.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DocExample);

// The reader itself, on small texts: what it takes for an example and what it refuses.
struct ReaderCase {
    // Also becomes the test's name through CaseName, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::string markdown;
    std::vector<std::string> examples;  // name, build, whether it has a project, expected lines
    std::vector<std::string> errors;    // a part of each error, in order
};

void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

// Flattens an example into one line that a table row can spell out, as in "a Tolvane_AC22_int with
// project | load: x". The source and the session text are not part of it.
std::string Described(const Tests::DocExample& e)
{
    std::string text = e.name + " " + e.build + (e.project ? " with project" : " without project");
    for (const std::string& line : e.expectedLines)
        text += " | " + line;
    return text;
}

class DocExamplesReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(DocExamplesReader, TakesTheLabelledBlocksAndRefusesBrokenOnes)
{
    const ReaderCase& c = GetParam();
    // The accepted builds are fixed here, so the cases do not depend on the list of real builds.
    const Tests::DocExamples read =
        Tests::ReadDocExamples(c.markdown, "doc.md", {"Tolvane_AC22_int", "Tolvane_AC21_hun"});
    std::vector<std::string> examples;
    for (const Tests::DocExample& e : read.examples)
        examples.push_back(Described(e));
    EXPECT_EQ(examples, c.examples);
    // Must stop the test on a mismatch, since the loop below indexes both lists with one counter.
    ASSERT_EQ(read.errors.size(), c.errors.size()) << testing::PrintToString(read.errors);
    for (std::size_t i = 0; i < c.errors.size(); ++i)
        EXPECT_NE(read.errors[i].find(c.errors[i]), std::string::npos) << read.errors[i];
}

const ReaderCase kReaderCases[] = {
    {"PairWithOutput",
     "text\n```json project a\n{}\n```\n```json session a Tolvane_AC22_int\n{\"steps\": []}\n```\n"
     "```text output a\nload: x\n\nmenu: y\n```\n",
     {"a Tolvane_AC22_int with project | load: x | menu: y"},
     {}},
    {"SessionAlone", "```json session b Tolvane_AC21_hun\n{}\n```\n", {"b Tolvane_AC21_hun without project"}, {}},
    {"OtherBlocksAreLeftAlone",
     "```json\n{\"steps\": []}\n```\n```\n```json session c Tolvane_AC22_int\n```\n",
     {},
     {}},
    {"ProjectWithoutSession", "```json project d\n{}\n```\n", {}, {"doc.md:1: no session d"}},
    {"OutputWithoutSession", "```text output e\nx\n```\n", {}, {"no session e prints"}},
    {"UnknownBuild", "```json session f Tolvane_AC19\n{}\n```\n", {}, {"no build Tolvane_AC19"}},
    {"SessionWithoutBuild", "```json session g\n{}\n```\n", {}, {"a name and a build"}},
    {"SecondSession",
     "```json session h Tolvane_AC22_int\n{}\n```\n```json session h Tolvane_AC22_int\n{}\n```\n",
     {"h Tolvane_AC22_int without project"},
     {"doc.md:4: a second session h"}},
    {"Unclosed", "```json session i Tolvane_AC22_int\n{}\n", {}, {"not closed"}},
};

std::string CaseName(const testing::TestParamInfo<ReaderCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, DocExamplesReader, testing::ValuesIn(kReaderCases), CaseName);

}  // namespace
