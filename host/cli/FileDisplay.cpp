/*
 * Records a file's content in the journal as one line of printable ASCII. ShowFile first sorts out
 * what it will not show, with a line that gives the reason, then reads a limited number of bytes
 * and passes them through Escaped.
 */
#include "FileDisplay.hpp"

#include <cstdio>
#include <fstream>
#include <string>

#include "Host/Runtime.hpp"

namespace HostSim {
namespace {

// A letter a, a tab and the byte E9 become a\t\xE9. The backslash is doubled, so an escape cannot
// be mistaken for text of the file.
std::string Escaped(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        switch (c) {
        case '\t':
            text += "\\t";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\\':
            text += "\\\\";
            break;
        default:
            // Where char is signed, bytes from 0x80 on are negative; the cast gives them their
            // value from 128 to 255 for the test and the two hex digits.
            if (const auto byte = static_cast<unsigned char>(c); byte >= 0x20 && byte < 0x7F) {
                text += c;
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                text += hex;
            }
        }
    }
    return text;
}

}  // namespace

void ShowFile(const std::filesystem::path& file)
{
    auto& journal = Host::Runtime::Get().journal;
    const std::string name = "\"" + file.string() + "\"";
    std::error_code error;
    // With the error code, a failing query gives a status that does not count as existing instead
    // of throwing.
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        journal.Record("file", "no file " + name);
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        journal.Record("file", name + " is not a regular file; not shown");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        journal.Record("file", name + " cannot be read; not shown");
        return;
    }
    // One byte beyond the limit is asked for: getting it proves the file too large, while a file
    // of exactly the limit is still shown.
    std::string bytes(kShownFileSizeLimit + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A shorter file ends the read early, and gcount tells how much arrived; an empty file leaves
    // 0 bytes.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kShownFileSizeLimit) {
        journal.Record("file", name + " is larger than " + std::to_string(kShownFileSizeLimit) + " bytes; not shown");
        return;
    }
    journal.Record("file", name + " holds " + std::to_string(bytes.size()) + " bytes: " + Escaped(bytes));
}

}  // namespace HostSim
