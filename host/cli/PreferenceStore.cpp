#include "PreferenceStore.hpp"

#include <fstream>

#include "Model/JsonFile.hpp"

namespace HostSim {
namespace {

constexpr std::size_t kLargestRecord = 1u << 16;

GSPlatformSign SignOf(const Model::JsonField& node)
{
    const std::string sign = node.Text();
    if (sign == "WW")
        return GS_Win_Platform_Sign;
    if (sign == "MM")
        return GS_Mac_Platform_Sign;
    node.Refuse("not a platform sign: \"WW\" or \"MM\"");
}

std::string SignText(GSPlatformSign sign) { return sign == GS_Mac_Platform_Sign ? "MM" : "WW"; }

}  // namespace

Host::StoredPreferences PreferencesOf(const Model::JsonField& node)
{
    node.RefuseUnknownMembers({"version", "platform", "bytes"});
    Host::StoredPreferences preferences;
    preferences.version = node.At("version").Integer<Int32>();
    preferences.platformSign = SignOf(node.At("platform"));
    const std::vector<Model::JsonField> bytes = node.At("bytes").Elements();
    if (bytes.size() > kLargestRecord)
        node.At("bytes").Refuse("a record of at most 65536 bytes");
    for (const Model::JsonField& byte : bytes)
        preferences.bytes.push_back(byte.Integer<unsigned char>());
    return preferences;
}

std::optional<Host::StoredPreferences> LoadPreferences(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return std::nullopt;
    try {
        const nlohmann::json document = Model::ReadJsonFile(file);
        return PreferencesOf(Model::JsonField(document));
    } catch (const Model::JsonValueError& error) {
        throw Model::RefusedFile(file, error);
    }
}

void SavePreferences(const std::filesystem::path& file, const std::optional<Host::StoredPreferences>& preferences)
{
    if (!preferences) {
        std::filesystem::remove(file);
        return;
    }
    const nlohmann::json document{{"version", preferences->version},
                                  {"platform", SignText(preferences->platformSign)},
                                  {"bytes", preferences->bytes}};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << document.dump() << '\n';
    if (!out)
        throw std::runtime_error("cannot write the preferences to " + file.string());
}

}  // namespace HostSim
