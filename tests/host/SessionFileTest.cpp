// The session reader refuses a field that no object of a session has, wherever it is written.

#include <gtest/gtest.h>

#include <fstream>

#include "HostSimRun.hpp"
#include "SessionFile.hpp"

namespace {

constexpr const char* kWall = "7A3E1B20-0000-4000-8000-000000000401";
constexpr const char* kSlab = "7A3E1B20-0000-4000-8000-000000000501";

TEST(SessionFile, RefusesAFieldOfNoObjectWithItsPath)
{
    // The quotes make each guid a JSON string once it is spliced into the raw literals below.
    const std::string wall = std::string("\"") + kWall + "\"";
    const std::string slab = std::string("\"") + kSlab + "\"";
    // Each pair holds one step and the path and value the error must report. Whether a field
    // belongs depends on the form of its object: "value" is refused beside "text" but passes in
    // the next case, where "x" is the stray one. Likewise "file" is refused beside "point" but
    // accepted beside "filter". Values come back as compact JSON, so [0, 1] is reported as [0,1].
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"answer": {"dialog": 1, "steps": [{"item": 4, "text": "B1", "value": 1}]}})", "/steps/0/answer/steps/0/value: 1"},
        {R"({"answer": {"dialog": 1, "steps": [{"item": 4, "value": 1, "x": 0}]}})", "/steps/0/answer/steps/0/x: 0"},
        {R"({"answer": {"point": [1, 2], "file": "a.txt"}})", "/steps/0/answer/file: \"a.txt\""},
        {R"({"answer": {"file": "a.txt", "filter": "*.txt"}})", "/steps/0/answer/filter: \"*.txt\""},
        {R"({"answer": {"settings": "cancel", "cursor": []}})", "/steps/0/answer/cursor: []"},
        {R"({"answer": {"settings": {"part": "rf_rebar", "parameter": {}}}})", "/steps/0/answer/settings/parameter: {}"},
        {R"({"palette": {"click": "Slab", "item": 1}})", "/steps/0/palette/item: 1"},
        {R"({"palette": {"choose": "Beam", "item": 1, "items": 2}})", "/steps/0/palette/items: 2"},
        {R"({"palette": {"resize": [100, 40], "item": 1}})", "/steps/0/palette/item: 1"},
        {R"({"palette": {"tool tip": "Export", "item": 1}})", "/steps/0/palette/item: 1"},
        {R"({"palette": {"message": 2, "item": 1}})", "/steps/0/palette/item: 1"},
        {R"({"preferences": {"version": 256, "platform": "WW", "bytes": [], "size": 8}})", "/steps/0/preferences/size: 8"},
        {R"({"move": {"elements": [], "by": [0, 1], "to": [0, 1]}})", "/steps/0/move/to: [0,1]"},
        {(R"({"wall end": {"wall": )" + wall + R"(, "to": [0, 1], "end": 2}})"), "/steps/0/wall end/end: 2"},
        {(R"({"slab polygon": {"slab": )" + slab + R"(, "polygon": {}, "level": 1}})"), "/steps/0/slab polygon/level: 1"},
        {(R"({"add window": {"wall": )" + wall +
          R"(, "position": 2, "sill": 0.9, "width": 1.2, "height": 1.2, "depth": 1}})"),
         "/steps/0/add window/depth: 1"},
        {(R"({"print parameters": {"element": )" + wall + R"(, "names": [], "linked from": )" + wall + "}}"),
         "/steps/0/print parameters/element: \"" + std::string(kWall) + "\""},
        {(R"({"print parameters": {"element": )" + wall + R"(, "names": [], "name": "x"}})"),
         "/steps/0/print parameters/name: \"x\""},
    };
    const Tests::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "session.json";
    for (const auto& [step, refused] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the reader opens it. Truncating drops the previous case. The step is the sole entry of
        // "steps", hence the /steps/0 at the start of each path.
        std::ofstream(file, std::ios::trunc) << R"({"steps": [)" << step << "]}";
        try {
            HostSim::ReadSessionFile(file);
            // Reached only if the reader accepted the step. The failure is recorded and the loop
            // goes on to the remaining cases.
            ADD_FAILURE() << "refused: " << step;
        } catch (const Model::RefusedFile& error) {
            // The whole message is compared, file path included, so a change of its wording has to
            // be made here too.
            EXPECT_EQ(error.what(), file.string() + ": " + refused + ": not a field of this object") << step;
        }
    }
}

}  // namespace
