#pragma once
// The worked examples of the documentation: fenced blocks labelled
//   ```json project NAME          the project file (optional; without one hostsim opens an empty project)
//   ```json session NAME BUILD    the session, played on BUILD (Tolvane_AC22_int, Tolvane_AC21_hun, ...)
//   ```text output NAME           lines hostsim must print, in this order (optional)
// Every other fenced block is left alone.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace Tests {

struct DocExample {
    std::string name;
    std::string source;  // the file and line of its session block
    std::string build;
    std::optional<std::string> project;
    std::string session;
    std::vector<std::string> expectedLines;
};

// The example in the test's output: where its session block is.
void PrintTo(const DocExample& example, std::ostream* out);

struct DocExamples {
    std::vector<DocExample> examples;
    std::vector<std::string> errors;  // a block that cannot be played as labelled, with its file and line
};

// The labelled blocks of one markdown text; `file` names it in the sources and errors.
DocExamples ReadDocExamples(const std::string& markdown, const std::string& file,
                            const std::vector<std::string>& builds);

}  // namespace Tests
