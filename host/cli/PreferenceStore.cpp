/*
 * Converts a preference record to and from JSON and keeps it in a file, where the absence of the
 * file stands for the absence of a record. PreferencesOf checks the record's form both for the
 * stored file and for a record written in a session.
 */
#include "PreferenceStore.hpp"

#include <fstream>

#include "Model/JsonFile.hpp"
#include "Model/StoredRecordJson.hpp"

namespace HostSim {

Host::StoredPreferences PreferencesOf(const Model::JsonField& node)
{
    // A misspelled member is refused here instead of being ignored.
    node.RefuseUnknownMembers({"version", "platform", "bytes"});
    Host::StoredPreferences preferences;
    preferences.version = node.At("version").Integer<Int32>();
    preferences.platformSign = Model::PlatformSignOf(node.At("platform"));
    preferences.bytes = Model::RecordBytesOf(node.At("bytes"));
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
        // The value error is thrown again together with the file it came from.
        throw Model::RefusedFile(file, error);
    }
}

void SavePreferences(const std::filesystem::path& file, const std::optional<Host::StoredPreferences>& preferences)
{
    if (!preferences) {
        // Removing a file that is not there is no error, so saving no record twice works.
        std::filesystem::remove(file);
        return;
    }
    const nlohmann::json document{{"version", preferences->version},
                                  {"platform", Model::PlatformSignText(preferences->platformSign)},
                                  {"bytes", preferences->bytes}};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << document.dump() << '\n';
    // This one check also covers a file that could not be opened, since the stream is then already
    // in a failed state when written to.
    if (!out)
        throw std::runtime_error("cannot write the preferences to " + file.string());
}

}  // namespace HostSim
