/*
 * Checks how journal entries become printed lines, as "kind: text". Entries go to Print one at a
 * time, and EndStep closes a step. In the short form, repeated model and layer lines of one step
 * are merged into a single line with a count, which stands where the last of them came; in the
 * verbose form each entry is printed at once.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "JournalPrinter.hpp"

namespace {

using Host::JournalEntry;

constexpr const char* kA = "7A3E1B20-0000-4000-8000-000000000201";
constexpr const char* kB = "7A3E1B20-0000-4000-8000-000000000202";
constexpr const char* kC = "7A3E1B20-0000-4000-8000-000000000203";

// Builds a model line that differs from its siblings only in the GUID, which is what lets the
// printer merge them.
std::string Changed(const char* element) { return std::string("parameters of ") + element + " changed outside an undoable command"; }

struct PrintCase {
    const char* name;
    // The outer list holds the steps, the inner ones the entries of a step. Repetitions are merged
    // within a step but not across two.
    std::vector<std::vector<JournalEntry>> steps;
    std::string printed;
};

std::string Printed(const std::vector<std::vector<JournalEntry>>& steps, bool verbose)
{
    std::ostringstream out;
    HostSim::JournalPrinter printer(out, verbose);
    for (const auto& step : steps) {
        // EndStep must follow the entries of each step, the last one included, because a merged
        // line's count is not final until then.
        for (const JournalEntry& entry : step)
            printer.Print(entry);
        printer.EndStep();
    }
    return out.str();
}

TEST(JournalPrinter, PrintsTheLinesOfAStepRepeatedPerElementOnceWithTheirCount)
{
    // Elements and occurrences are counted separately. Entries for A, A and B give "2 elements"
    // and "3 times"; the times are left out when each element came once. Two entries for C concern
    // one element, so its GUID stays in the line and only "2 times" is added. For a layer that is
    // unlocked, locked and unlocked again, the unlocking moves behind the locking. Kinds such as
    // "parameter" and "suspend groups" are printed as often as they come, even when the text is
    // the same.
    const PrintCase cases[] = {
        {"LinesOnceAsTheyCame",
         {{{"progress", "open \"Optimization\""}, {"model", Changed(kA)}, {"layer", "\"Rebars\" unlocked"}}},
         "progress: open \"Optimization\"\nmodel: " + Changed(kA) + "\nlayer: \"Rebars\" unlocked\n"},
        {"ElementsCountedAtTheLastOfThem",
         {{{"model", Changed(kA)}, {"progress", "close"}, {"model", Changed(kB)}, {"report", "done"}}},
         "progress: close\nmodel: parameters of 2 elements changed outside an undoable command\nreport: done\n"},
        {"ElementsNamedTwiceCountedAsElementsAndTimes",
         {{{"model", Changed(kA)}, {"model", Changed(kA)}, {"model", Changed(kB)}}},
         "model: parameters of 2 elements changed outside an undoable command, 3 times\n"},
        {"OneElementNamedTwiceKeepsItsName", {{{"model", Changed(kC)}, {"model", Changed(kC)}}}, "model: " + Changed(kC) + ", 2 times\n"},
        {"ElementAsTheSubject",
         {{{"model", std::string("element ") + kA + " deleted outside an undoable command"},
           {"model", std::string("element ") + kB + " deleted outside an undoable command"}}},
         "model: 2 elements deleted outside an undoable command\n"},
        {"DifferentChangesApart",
         {{{"model", Changed(kA)}, {"model", std::string("user data of ") + kA + " stored outside an undoable command"},
           {"model", Changed(kB)}}},
         "model: user data of " + std::string(kA) +
             " stored outside an undoable command\nmodel: parameters of 2 elements changed outside an undoable command\n"},
        // The order of the last lines keeps the state a layer is left in.
        {"LayerLeftUnlockedSaysSoLast",
         {{{"layer", "\"Rebars\" unlocked"}, {"layer", "\"Rebars\" locked"}, {"layer", "\"Rebars\" unlocked"}}},
         "layer: \"Rebars\" locked\nlayer: \"Rebars\" unlocked, 2 times\n"},
        {"StepsCountedApart",
         {{{"layer", "\"Rebars\" unlocked"}, {"layer", "\"Rebars\" unlocked"}}, {{"layer", "\"Rebars\" unlocked"}}},
         "layer: \"Rebars\" unlocked, 2 times\nlayer: \"Rebars\" unlocked\n"},
        {"OtherLinesNeverCounted",
         {{{"parameter", std::string(kA) + " iPosition = 2"}, {"parameter", std::string(kB) + " iPosition = 2"},
           {"suspend groups", "on"}, {"suspend groups", "on"}}},
         "parameter: " + std::string(kA) + " iPosition = 2\nparameter: " + std::string(kB) +
             " iPosition = 2\nsuspend groups: on\nsuspend groups: on\n"},
    };
    for (const PrintCase& c : cases)
        EXPECT_EQ(Printed(c.steps, false), c.printed) << c.name;
}

TEST(JournalPrinter, VerbosePrintsEveryLineAsItComes)
{
    const std::vector<JournalEntry> step{{"model", Changed(kA)}, {"layer", "\"Rebars\" unlocked"}, {"model", Changed(kB)},
                                         {"layer", "\"Rebars\" unlocked"}};
    std::ostringstream out;
    HostSim::JournalPrinter printer(out, true);
    for (const JournalEntry& entry : step)
        printer.Print(entry);
    // EndStep has not been called here, so the text can only come from the Print calls themselves.
    // The repeated layer line appears twice and without a count.
    EXPECT_EQ(out.str(), "model: " + Changed(kA) + "\nlayer: \"Rebars\" unlocked\nmodel: " + Changed(kB) +
                             "\nlayer: \"Rebars\" unlocked\n")
        << "printed before the step ends";
}

}  // namespace
