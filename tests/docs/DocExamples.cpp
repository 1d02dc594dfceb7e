/*
 * Reads a markdown text in two passes. The first walks the lines and gathers the labelled fenced
 * blocks in text order; the second files them under their names. Sessions create the examples,
 * while projects and outputs wait until all sessions are known, so the blocks of one example may
 * stand in any order. A block that breaks the rules adds a message to the errors and reading goes
 * on.
 */
#include "DocExamples.hpp"

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>

namespace Tests {
namespace {

// One labelled block: `words` holds what follows the two words of the kind, `where` the file and
// line of the opening fence.
struct Block {
    std::string kind;  // "project", "session" or "output"
    std::vector<std::string> words;
    std::string where;
    std::string text;
};

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The kind of a labelled block's info string, empty for any other block.
std::string KindOf(const std::vector<std::string>& info)
{
    // Two words are enough here: `json project` without a name still counts as labelled, so that
    // the word count later reports it instead of passing over it.
    if (info.size() >= 2 && info[0] == "json" && (info[1] == "project" || info[1] == "session"))
        return info[1];
    if (info.size() >= 2 && info[0] == "text" && info[1] == "output")
        return "output";
    return {};
}

}  // namespace

void PrintTo(const DocExample& example, std::ostream* out) { *out << example.source; }

DocExamples ReadDocExamples(const std::string& markdown, const std::string& file,
                            const std::vector<std::string>& builds)
{
    DocExamples read;
    std::vector<Block> blocks;
    std::istringstream in(markdown);
    std::optional<Block> open;
    bool inOtherBlock = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // With CRLF line ends getline leaves the '\r', which would otherwise end up in the block's
        // text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A fence counts only at the very start of a line; an indented one is ordinary text.
        const bool fence = line.starts_with("```");
        if (open) {
            if (fence) {
                blocks.push_back(std::move(*open));
                open.reset();
            } else {
                open->text += line + '\n';
            }
        } else if (inOtherBlock) {
            // The next fence closes an unlabelled block even if it carries a label, so a labelled
            // fence shown inside one opens nothing.
            inOtherBlock = !fence;
        } else if (fence) {
            std::vector<std::string> info = Words(line.substr(3));
            const std::string kind = KindOf(info);
            if (kind.empty()) {
                inOtherBlock = true;
            } else {
                // Drops the kind: `json session a X` leaves {a, X}.
                info.erase(info.begin(), info.begin() + 2);
                open = Block{kind, std::move(info), file + ":" + std::to_string(number), {}};
            }
        }
    }
    // An unclosed block was never added to `blocks`, so it yields no example, and a project or
    // output of that name is reported too.
    if (open)
        read.errors.push_back(open->where + ": the " + open->kind + " block is not closed");

    // Ordered maps give the examples, and the errors about missing sessions, in name order. The
    // pointers into `blocks` hold only as long as that vector is not changed.
    std::map<std::string, DocExample> byName;
    std::map<std::string, const Block*> projects;
    std::map<std::string, const Block*> outputs;
    for (const Block& block : blocks) {
        const std::size_t words = block.kind == "session" ? 2 : 1;
        if (block.words.size() != words) {
            read.errors.push_back(block.where + ": a " + block.kind + " block is labelled with " +
                                  (words == 2 ? "a name and a build" : "a name"));
            continue;
        }
        const std::string& name = block.words[0];
        if (block.kind == "session") {
            // The first session of a name is kept: try_emplace leaves it untouched and the second
            // becomes an error.
            if (std::find(builds.begin(), builds.end(), block.words[1]) == builds.end())
                read.errors.push_back(block.where + ": no build " + block.words[1]);
            else if (!byName.try_emplace(name, DocExample{name, block.where, block.words[1], {}, block.text, {}})
                          .second)
                read.errors.push_back(block.where + ": a second session " + name);
            continue;
        }
        auto& seen = block.kind == "project" ? projects : outputs;
        if (!seen.try_emplace(name, &block).second)
            read.errors.push_back(block.where + ": a second " + block.kind + " " + name);
    }
    for (const auto& [name, block] : projects) {
        const auto example = byName.find(name);
        if (example == byName.end())
            read.errors.push_back(block->where + ": no session " + name + " plays this project");
        else
            example->second.project = block->text;
    }
    for (const auto& [name, block] : outputs) {
        const auto example = byName.find(name);
        if (example == byName.end()) {
            read.errors.push_back(block->where + ": no session " + name + " prints this output");
            continue;
        }
        std::istringstream lines(block->text);
        for (std::string line; std::getline(lines, line);) {
            // Empty lines are dropped, so an output block may be spaced out: "load: x", "", "menu:
            // y" expects two lines.
            if (!line.empty())
                example->second.expectedLines.push_back(line);
        }
    }
    for (auto& [name, example] : byName)
        read.examples.push_back(std::move(example));
    return read;
}

}  // namespace Tests
