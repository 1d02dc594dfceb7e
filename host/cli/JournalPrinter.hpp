#pragma once
// Prints what the host records as hostsim shows it, a line "kind: text" for each entry.
//
// Within one step, the lines that say the same of many elements are printed as one: the model's
// changes outside undoable commands ("model" lines that differ only in the element they name) and the
// layers' lock changes ("layer" lines). Such a line is printed once, where the last of them came, with
// the number of elements it names and the number of times it came:
//     model: parameters of 6 elements changed outside an undoable command
//     layer: "Rebars" unlocked, 6 times
// Verbose prints every line as it comes.

#include <cstddef>
#include <ostream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Host/Journal.hpp"

namespace HostSim {

class JournalPrinter {
public:
    JournalPrinter(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {}

    void Print(const Host::JournalEntry& entry);
    // Prints the lines of the step held back so far; what comes next belongs to the next step.
    void EndStep();

private:
    struct HeldLine {
        Host::JournalEntry first;
        std::size_t elementAt = std::string::npos;  // where the first line names its element
        std::size_t times = 1;
        std::unordered_set<std::string> elements;  // the elements the lines name
        std::size_t lastArrival = 0;
    };

    void Write(const HeldLine& line) const;

    std::ostream& out_;
    bool verbose_;
    std::vector<HeldLine> held_;
    std::unordered_map<std::string, std::size_t> repeatable_;  // the held lines that may repeat, by what they say
    std::size_t arrivals_ = 0;
};

}  // namespace HostSim
