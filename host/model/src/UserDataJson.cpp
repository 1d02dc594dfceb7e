/*
 * Converts an element's user data between its JSON object and UserData, with the reader and the
 * writer holding to the same four fields.
 */
#include "UserDataJson.hpp"

#include "Model/StoredRecordJson.hpp"

namespace Model {

UserData UserDataFromJson(const JsonTextField& node)
{
    node.RefuseUnknownMembers({"version", "platform", "flags", "bytes"});
    // The values fill UserData by position, so their order must follow its members.
    return {node.At("version").Integer<Int16>(), PlatformSignOf(node.At("platform")),
            node.At("flags").Integer<UInt32>(), RecordBytesOf(node.At("bytes"))};
}

void WriteUserData(const UserData& data, JsonWriter& writer)
{
    // Both checks come before BeginObject, so refused data leaves no half-written object behind.
    if (!IsPlatformSign(data.platformSign))
        throw JsonWriteError("user data of no platform's byte order");
    // A record of exactly the limit still passes.
    if (data.bytes.size() > kStoredRecordSizeLimit)
        throw JsonWriteError("user data of more than " + std::to_string(kStoredRecordSizeLimit) + " bytes");
    writer.BeginObject();
    writer.Key("version");
    writer.Integer(data.version);
    writer.Key("platform");
    writer.Text(PlatformSignText(data.platformSign));
    writer.Key("flags");
    writer.Integer(data.flags);
    writer.Key("bytes");
    writer.BeginArray();
    for (const unsigned char byte : data.bytes)
        writer.Integer(byte);
    writer.EndArray();
    writer.EndObject();
}

}  // namespace Model
