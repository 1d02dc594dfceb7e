// The shipped example's project and session, mutated at random (seeded, so every run is the same) and
// played by hostsim under the sanitizers: no crash, no sanitizer report, no hang; a refused file exits
// 2 with its one-line reason and nothing run, and a project saved after a session loads again.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "HostSimRun.hpp"
#include "Model/ProjectFile.hpp"

namespace {

using nlohmann::json;

// Passed to testing::Range as an exclusive end, so the shards are numbered 0 to 7, and with 25
// runs each at most 200 mutated pairs are played.
constexpr int kShards = 8;
constexpr int kRunsPerShard = 25;
// Checked before a run starts, never during one: a slow build plays fewer runs, and a run already
// under way still finishes.
constexpr auto kTimePerShard = std::chrono::seconds(60);

json ReadJson(const std::filesystem::path& file) { return json::parse(std::ifstream(file)); }

// Every value of the document, the document itself first.
void CollectValues(json& value, std::vector<json*>& values)
{
    // The pointers lead into the document itself and hold just until its next change, since an
    // erase or push_back may move or destroy values. A parent comes before its children, so the
    // list is never empty.
    values.push_back(&value);
    if (value.is_structured()) {
        for (json& child : value)
            CollectValues(child, values);
    }
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // One to three changes of the kinds a hand-edited or broken file holds.
    std::string Mutate(json document)
    {
        const int changes = Pick(1, 3);
        bool cut = false;
        for (int i = 0; i < changes; ++i) {
            std::vector<json*> values;
            CollectValues(document, values);
            // Index 0 is the root, so a change may hit the whole document. The values are
            // collected anew for each change because the one before may have left the old pointers
            // dangling.
            json& value = *values[static_cast<std::size_t>(Pick(0, static_cast<int>(values.size()) - 1))];
            switch (Pick(0, 5)) {
            case 0:
                value = Odd();
                break;
            case 1:
                // A change that doesn't suit the picked value, such as an erase on a number, does
                // nothing but still counts as one of the one to three.
                if (value.is_object() && !value.empty())
                    value.erase(std::next(value.begin(), Pick(0, static_cast<int>(value.size()) - 1)));
                break;
            case 2:
                if (value.is_array() && !value.empty())
                    value.push_back(value[static_cast<std::size_t>(Pick(0, static_cast<int>(value.size()) - 1))]);
                break;
            case 3:
                // Each pass wraps the value in one more array, so 5 becomes [5], then [[5]], down
                // to 200 to 300 levels. json::array is spelled out because a plain braced list of
                // name and value pairs would turn into an object.
                for (int level = Pick(200, 300); level > 0; --level)
                    value = json::array({value});
                break;
            case 4:
                if (value.is_array() && value.size() > 1)
                    std::swap(value[0], value[value.size() - 1]);
                break;
            default:
                // Just noted here, as the cut is made in the dumped text after every other change.
                cut = true;
            }
        }
        std::string text = document.dump();
        // Both ends can be drawn: 0 leaves an empty text, the full size leaves it whole.
        if (cut)
            text.resize(static_cast<std::size_t>(Pick(0, static_cast<int>(text.size()))));
        return text;
    }

private:
    // Both bounds are included, so callers pass size - 1 for an index and must not pass an empty
    // range. The standard fixes the numbers of mt19937 but not how the distribution maps them, so
    // another standard library may play other mutations for the same seed.
    int Pick(int least, int most) { return std::uniform_int_distribution<int>(least, most)(random_); }

    json Odd()
    {
        // Many numbers sit at or just past an integer limit: 32767 and 32768 for 16 bits signed,
        // 2147483648 for 32 bits signed, 4294967296 for 32 bits unsigned. The lowest 64-bit value
        // is written as a subtraction because its digits alone don't fit a long long.
        static const json kOdd[] = {70000,
                                    -1,
                                    1.5,
                                    1e300,
                                    -1e300,
                                    2147483648LL,
                                    4294967296LL,
                                    9223372036854775807LL,
                                    18446744073709551615ULL,
                                    -9223372036854775807LL - 1,
                                    0,
                                    32767,
                                    32768,
                                    "",
                                    "x",
                                    std::string(300, 'n'),
                                    "\u0150",
                                    "cancel",
                                    "7A3E1B20-0000-4000-8000-000000000103",
                                    "{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}-{00000000-0000-0000-0000-000000000000}",
                                    true,
                                    nullptr,
                                    json::array(),
                                    json::object()};
        return kOdd[Pick(0, static_cast<int>(std::size(kOdd)) - 1)];
    }

    // Every Pick moves this on, so a run's mutations depend on all the runs before it in the
    // shard; skipping one changes those that follow.
    std::mt19937 random_;
};

std::size_t Lines(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class HostSimFuzz : public testing::TestWithParam<int> {};

TEST_P(HostSimFuzz, MutatedExamplesAreRefusedOrPlayedSafely)
{
    const json project = ReadJson(Tests::ExampleProject());
    const json session = ReadJson(Tests::ExampleSession());
    // Shards 0 to 7 get the seeds 15 to 22, so no two share a sequence.
    Mutator mutator(static_cast<unsigned>(GetParam()) + 15u);
    const auto deadline = std::chrono::steady_clock::now() + kTimePerShard;
    for (int run = 0; run < kRunsPerShard && std::chrono::steady_clock::now() < deadline; ++run) {
        const Tests::TempFolder folder;
        // Run 0 mutates the project alone, run 1 the session alone, run 2 both, and so on in
        // threes. The unmutated file shows how a sound one copes with a broken partner.
        const bool mutateProject = run % 3 != 1;
        const bool mutateSession = run % 3 != 0;
        const std::string projectText = mutateProject ? mutator.Mutate(project) : project.dump();
        const std::string sessionText = mutateSession ? mutator.Mutate(session) : session.dump();
        const Tests::ProcessResult result =
            Tests::RunHostSim(folder, projectText, sessionText, {"--save", "saved.json"});
        const std::string context = "shard " + std::to_string(GetParam()) + " run " + std::to_string(run) +
                                    "\nproject: " + projectText.substr(0, 2000) + "\nsession: " + sessionText +
                                    "\nerr: " + result.err;

        // The ASSERTs end the shard at the first crash, hang or report, while the EXPECTs below
        // let the later runs go on.
        ASSERT_FALSE(result.timedOut) << context;
        ASSERT_FALSE(Tests::HoldsSanitizerReport(result)) << context;
        ASSERT_TRUE(result.exitStatus == 0 || result.exitStatus == 1 || result.exitStatus == 2) << context;
        // Status 1 passes with no further check; 2 must look like a refusal and 0 must leave a
        // project that loads.
        if (result.exitStatus == 2) {
            EXPECT_EQ(result.out, "") << "nothing runs before a refusal\n" << context;
            // Counts newlines, so the reason must be one line and end with a line break.
            EXPECT_EQ(Lines(result.err), 1u) << context;
            EXPECT_TRUE(result.err.starts_with("hostsim: refused project.json: /") ||
                        result.err.starts_with("hostsim: refused session.json: /"))
                << context;
        } else if (result.exitStatus == 0) {
            EXPECT_NO_THROW(Model::LoadProject(folder.Path() / "saved.json")) << "the saved project loads\n" << context;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, HostSimFuzz, testing::Range(0, kShards));

}  // namespace
