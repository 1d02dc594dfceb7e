// A document read in place from its text reads and refuses exactly as the document reader does.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Model/JsonField.hpp"
#include "Model/JsonText.hpp"
#include "api/Types.hpp"

namespace {

using Model::JsonField;
using Model::JsonText;
using Model::JsonTextField;
using Model::JsonValueError;

// What a reading gives: its value, or the line of its refusal.
std::string OutcomeOf(const std::function<std::string()>& read)
{
    // The two prefixes keep a value that was read from equalling a refusal line. Exceptions of
    // another type pass through and fail the test, so both readers must refuse with
    // JsonValueError.
    try {
        return "read " + read();
    } catch (const JsonValueError& error) {
        return std::string("refused ") + error.what();
    }
}

std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonText, TakesAndRefusesTheTextsTheDocumentReaderTakesAndRefuses)
{
    // Besides broken syntax, the list holds numbers beyond a double's range, lone surrogate
    // escapes, a byte order mark, and byte sequences that aren't valid UTF-8, such as C0 AF, an
    // overlong slash. No outcome is written down: the document reader's result is the expectation.
    const std::string texts[] = {
        "", "   ", "{", "[1,]", R"({"a":1,})", "[01]", "[1.]", "[.5]", "[1e]", "[-]", "[+1]", "[1 2]", R"({"a" 1})",
        "{1:2}", "[tru]", "[nul]", "[1] x", "[1e999]", "[-1e999]", "[1" + std::string(400, '0') + "]",
        "[1e-400]", "\xEF\xBB\xBF[1]", R"(["\x"])", R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])",
        R"(["\ud83d\ude00 \u00e9 \/ \b\f\n\r\t"])", "[\"\x01\"]", "[\"\xC3\"]", "[\"\xED\xA0\x80\"]",
        "[\"\xF4\x90\x80\x80\"]", "[\"\xC0\xAF\"]", "[\"\xC3\xA9 \xF0\x9F\x98\x80\"]", R"({"a":[{"b":"\"]}"}]})",
        Nested(Model::kJsonDepthLimit), Nested(Model::kJsonDepthLimit + 1), " [true, false, null, -0.5e+3] ",
    };
    for (const std::string& text : texts) {
        // The reader is constructed inside the lambda so that a refusal during construction is
        // caught as well.
        EXPECT_EQ(OutcomeOf([&] { return JsonText(text).Root().IsArray() ? "" : "-"; }),
                  OutcomeOf([&] { return Model::ParseJson(text).is_array() ? "" : "-"; }))
            << text;
    }
}

// Reads the text with both readers, as the same code reads it.
template <class Read>
void ExpectSameReading(const std::string& text, Read read)
{
    // Both parses stand outside OutcomeOf, so the text must be valid JSON; what is compared is the
    // reading of its values.
    const nlohmann::json document = Model::ParseJson(text);
    const JsonText inPlace(text);
    EXPECT_EQ(OutcomeOf([&] { return read(inPlace.Root()); }), OutcomeOf([&] { return read(JsonField(document)); }))
        << text;
}

TEST(JsonText, ReadsValuesAndRefusesThemWithTheDocumentReadersPathsAndLines)
{
    // These lambdas are generic because the same body runs on both readers' field types; that
    // makes root a dependent type, hence the "template" before Integer.
    const auto integer16 = [](const auto& root) { return std::to_string(root.At("a").template Integer<Int16>()); };
    const auto integer64 = [](const auto& root) { return std::to_string(root.At("a").template Integer<Int64>()); };
    const auto number = [](const auto& root) { return std::to_string(root.At("a").Number()); };
    const auto text = [](const auto& root) { return root.At("a").Text(); };
    for (const char* value : {"70000", "-32768", "2.0", "2.5", "1e300", "\"1\"", "true", "-0"})
        ExpectSameReading(std::string(R"({"a": )") + value + "}", integer16);
    // The first value is 2^64 - 1, too large for Int64, and the next two are that type's limits.
    // The last is 2^53 + 1 written with a fraction, which a double can't hold exactly, so both
    // readers must treat the rounding alike.
    for (const char* value : {"18446744073709551615", "9223372036854775807", "-9223372036854775808", "9007199254740993.0"})
        ExpectSameReading(std::string(R"({"a": )") + value + "}", integer64);
    for (const char* value : {"12345678901234567890123", "-0.1", "1e-400", "\"x\"", "[1]"})
        ExpectSameReading(std::string(R"({"a": )") + value + "}", number);
    ExpectSameReading(R"({"a": "\u00e9\ud83d\ude00 \"q\" \\ \/"})", text);
    // The two members named a differ in type, so taking the first one would show up as a refusal.
    ExpectSameReading(R"({"a": 1, "a": "the last counts"})", text);
    ExpectSameReading(R"({"b": 1})", text);
    ExpectSameReading(R"([1])", text);
    // The key contains both characters that a path escapes, so a refusal of this value names
    // /a/b/1/c~0~1/0.
    ExpectSameReading(R"({"a": {"b": [0, {"c~/": [true]}]}})", [](const auto& root) {
        return root.At("a").At("b").Elements()[1].At("c~/").Elements()[0].Text();
    });
    ExpectSameReading(R"({"a": [1, 2, 3]})", [](const auto& root) { return std::to_string(root.At("a").Elements(2).size()); });
    ExpectSameReading(R"({"a": [1]})", [](const auto& root) { return std::to_string(root.At("a").Elements(2, 4).size()); });
    ExpectSameReading(R"({"a": {"x": 1}, "b\u0041": 2})", [](const auto& root) {
        return std::to_string(root.Has("bA")) + std::to_string(root.At("a").BooleanOr("y", true)) +
               root.TextOr("c", "none") + std::to_string(root.At("a").template IntegerOr<Int32>("x", 0));
    });
    // The array has 1,048,577 elements and about 3 MB of text. It is asked for as a number, so
    // both readers must describe this huge value alike in the refusal.
    std::string large = R"({"a": [1)";
    for (int i = 0; i < 1 << 20; ++i)
        large += ", 1";
    ExpectSameReading(large + "]}", number);
    ExpectSameReading(R"({"a": 1, "zz": {"deep": [1, 2]}})", [](const auto& root) {
        root.RefuseUnknownMembers({"a"});
        return std::string();
    });
}

// This isn't compared with the document reader, since nlohmann::json sorts an object's members by
// key. A repeated key counts once, with its last value and at its last place: a=2 is dropped and
// a=4 comes after mA.
TEST(JsonText, GivesAnObjectsMembersInTheTextsOrder)
{
    const JsonText text(R"({"z": 1, "a": 2, "m\u0041": 3, "a": 4})");
    std::string keys;
    for (const auto& [key, value] : text.Root().Members())
        keys += std::string(key) + "=" + std::to_string(value.template Integer<Int32>()) + " ";
    EXPECT_EQ(keys, "z=1 mA=3 a=4 ");
}

}  // namespace
