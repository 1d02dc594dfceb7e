#pragma once
// Reading the host's JSON files (projects, sessions, library containers) so that a bad file is
// refused before anything runs, with one line naming the file, the JSON path and the value.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Model {

inline constexpr int kJsonDepthLimit = 256;
inline constexpr std::uintmax_t kJsonFileSizeLimit = 64u << 20;

// What is wrong with one value of a JSON document: where it is (a JSON pointer such as
// "/elements/3/layer"), the value as written (empty when there is none) and why it is refused.
class JsonValueError : public std::runtime_error {
public:
    JsonValueError(std::string path, std::string value, const std::string& reason);

    const std::string& Path() const { return path_; }
    const std::string& Value() const { return value_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string value_;
    std::string reason_;
};

// A file refused as input; what() is the one line that says why.
class RefusedFile : public std::runtime_error {
public:
    RefusedFile(const std::filesystem::path& file, const JsonValueError& error);
    RefusedFile(const std::filesystem::path& file, const std::string& reason);
    // A refusal passed on as it stands.
    explicit RefusedFile(const std::string& line) : std::runtime_error(line) {}
};

// The document in a JSON file: a regular file of at most kJsonFileSizeLimit bytes, JSON nested at
// most kJsonDepthLimit levels deep. Throws JsonValueError for what the text holds and RefusedFile
// when the file itself cannot be read.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);
// The same checks on a text.
nlohmann::json ParseJson(const std::string& text);

// A value as it is shown in a refusal: compact JSON, cut to a readable length.
std::string ShownValue(const nlohmann::json& value);

}  // namespace Model
