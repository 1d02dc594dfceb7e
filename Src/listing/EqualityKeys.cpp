/*
 * Packs the exactly compared fields of a record into one byte string, so that two records can be
 * matched by comparing or hashing strings. The small helpers append to the same string in a fixed
 * order, numbers and sizes as their raw memory. Any change to what IsEqual compares exactly has to
 * be followed here, or equal records would end up under different keys.
 */
#include "listing/EqualityKeys.hpp"

#include <cmath>
#include <cstring>

namespace {

char SmallForm(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void AppendSize(std::string& key, std::size_t size) { key.append(reinterpret_cast<const char*>(&size), sizeof size); }

// A number that IsEqual compares with ==: -0.0 and 0.0 are one; false for a NaN, which equals nothing.
bool AppendExact(std::string& key, double value)
{
    if (std::isnan(value))
        return false;
    // The two zeros differ in their sign bit, so one form must be chosen before the raw bytes are
    // taken.
    const double exact = value == 0.0 ? 0.0 : value;
    key.append(reinterpret_cast<const char*>(&exact), sizeof exact);
    return true;
}

// A text up to its zero byte in small letters, as the host's comparison ignoring case reads it.
void AppendFoldedText(std::string& key, const std::string& text)
{
    const std::size_t length = std::strlen(text.c_str());
    AppendSize(key, length);
    for (std::size_t i = 0; i < length; ++i)
        key.push_back(SmallForm(text[i]));
}

// Every byte of a text, as == compares it.
void AppendBytes(std::string& key, const std::string& text)
{
    // Without the size in front, the texts ab, c and a, bc would both add the bytes abc.
    AppendSize(key, text.size());
    key += text;
}

template <class T>
void AppendPresence(std::string& key, const std::optional<std::vector<T>>& values)
{
    // An absent array and an empty one both have size 0; this mark tells them apart.
    key.push_back(values ? '1' : '0');
    AppendSize(key, values ? values->size() : 0);
}

}  // namespace

std::optional<std::string> EqualityKeyOf(const IronProperties& record)
{
    std::string key;
    for (const double value : record.type) {
        if (!AppendExact(key, value))
            return std::nullopt;
    }
    const double count = record.type[2];
    if (count > 0.0) {
        // Checked before the loop so that it never reads past data; the count may be fractional:
        // 2.5 needs three values, at indexes 0, 1 and 2.
        if (count > static_cast<double>(record.data.size()))
            return std::nullopt;
        for (std::size_t j = 0; static_cast<double>(j) < count; ++j) {
            if (!AppendExact(key, record.data[j]))
                return std::nullopt;
        }
    }
    AppendFoldedText(key, record.quality);
    return key;
}

std::string EqualityKeyOf(const ComplexIronProperties& record, const std::string& groupId)
{
    std::string key;
    AppendBytes(key, groupId);
    AppendSize(key, static_cast<std::size_t>(record.rows));
    AppendPresence(key, record.pos);
    AppendPresence(key, record.rotate);
    AppendPresence(key, record.type);
    AppendPresence(key, record.data);
    AppendPresence(key, record.extra);
    AppendPresence(key, record.mirrored);
    if (record.mirrored) {
        for (const bool mirrored : *record.mirrored)
            key.push_back(mirrored ? '1' : '0');
    }
    AppendPresence(key, record.qualities);
    if (record.qualities) {
        for (const std::string& quality : *record.qualities)
            AppendBytes(key, quality);
    }
    return key;
}
