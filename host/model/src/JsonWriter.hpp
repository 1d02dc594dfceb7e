#pragma once
// Compact JSON written straight into a text: no spaces, no line breaks, members in the order they
// are written. Numbers are written in their shortest form that reads back as the same double;
// texts must be UTF-8 and are escaped only where JSON needs it.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "api/Types.hpp"

namespace Model {

// A value that JSON cannot hold: a number that is not finite, a text that is not UTF-8.
class JsonWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The name of the next member; its value follows.
    void Key(std::string_view name);

    void Number(double value);
    void Integer(std::int64_t value);
    void Boolean(bool value);
    void Text(std::string_view utf8);
    void Text(std::u16string_view text);
    // A GUID in its text form, as GS::Guid writes it.
    void Guid(const API_Guid& guid);

private:
    // Puts the comma before a value that follows another in the same array or object.
    void Separate();

    std::string& out_;
    std::vector<bool> levels_;  // per open array or object: whether a value was written in it
    bool afterKey_ = false;
};

}  // namespace Model
