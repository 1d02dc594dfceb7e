/*
 * Checks how a parsed JSON document is read through JsonField: how deep it may nest, which numbers
 * convert to 16-bit integers, and how a refusal is worded. The tests walk from a root field down
 * by member and element to a value and ask for it in a given form. A refusal arrives as a
 * JsonValueError holding the path walked, so the expected paths and lines are spelled out here in
 * full.
 */
#include <gtest/gtest.h>

#include "Model/JsonField.hpp"
#include "api/Types.hpp"

namespace {

using Model::JsonField;
using Model::JsonValueError;

std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonFile, ReadsNestingUpToTheLimitAndRefusesDeeperWithItsPath)
{
    EXPECT_NO_THROW(Model::ParseJson(Nested(Model::kJsonDepthLimit)));
    try {
        // The object and its array take two levels, so the 255 nested arrays inside make 257, one
        // more than the limit of 256. The first of them stands at /a/1, and the refused one lies
        // 254 steps further in, which is what the loop appends.
        Model::ParseJson(R"({"a": [1, )" + Nested(Model::kJsonDepthLimit - 1) + "]}");
        FAIL() << "refused";
    } catch (const JsonValueError& error) {
        std::string path = "/a/1";
        for (int level = 2; level < Model::kJsonDepthLimit; ++level)
            path += "/0";
        EXPECT_EQ(error.Path(), path);
        EXPECT_EQ(error.Reason(), "nested deeper than 256 levels");
    }
}

struct IntegerCase {
    const char* json;
    bool fitsInt16;
    bool fitsUInt16;
};

TEST(JsonField, ConvertsOnlyWholeNumbersWithinTheFieldsRange)
{
    // Narrowing would hide several of these: 70000 cut to 16 bits is 4464, and -0.5 truncates to
    // 0. They must be refused instead, while 2.0 passes because its fraction is zero.
    const IntegerCase cases[] = {
        {"32767", true, true},
        {"32768", false, true},
        {"-32768", true, false},
        {"-32769", false, false},
        {"65535", false, true},
        {"65536", false, false},
        {"70000", false, false},
        {"2.0", true, true},
        {"2.5", false, false},
        {"-0.5", false, false},
        {"1e300", false, false},
        {"18446744073709551615", false, false},
        {"-9223372036854775808", false, false},
        {"\"1\"", false, false},
        {"true", false, false},
        {"null", false, false},
    };
    for (const IntegerCase& c : cases) {
        const nlohmann::json value = nlohmann::json::parse(c.json);
        const JsonField field(value);
        if (c.fitsInt16)
            EXPECT_EQ(field.Integer<Int16>(), static_cast<Int16>(value.get<double>())) << c.json;
        else
            EXPECT_THROW(field.Integer<Int16>(), JsonValueError) << c.json;
        if (c.fitsUInt16)
            EXPECT_EQ(field.Integer<UInt16>(), static_cast<UInt16>(value.get<double>())) << c.json;
        else
            EXPECT_THROW(field.Integer<UInt16>(), JsonValueError) << c.json;
    }
}

TEST(JsonField, NamesThePathAndTheValueOfWhatItRefuses)
{
    const nlohmann::json document = nlohmann::json::parse(R"({"layers": [{"index": 70000}], "a/b": {"c~": "x"}})");
    const JsonField root(document);
    try {
        root.At("layers").Elements().at(0).At("index").Integer<Int16>();
        FAIL() << "refused";
    } catch (const JsonValueError& error) {
        // The line is path, value and reason, joined by colons.
        EXPECT_STREQ(error.what(), "/layers/0/index: 70000: not an integer from -32768 to 32767");
    }
    try {
        root.At("a/b").At("c~").Number();
        FAIL() << "refused";
    } catch (const JsonValueError& error) {
        // In a path "~" is written ~0 and "/" is written ~1, so a slash inside a key can't be
        // mistaken for a step.
        EXPECT_STREQ(error.what(), "/a~1b/c~0: \"x\": not a number");
    }
    try {
        root.At("layers").Elements().at(0).At("name");
        FAIL() << "refused";
    } catch (const JsonValueError& error) {
        EXPECT_STREQ(error.what(), "/layers/0/name: missing");
    }
}

}  // namespace
