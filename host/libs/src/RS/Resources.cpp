/*
 * Fetches numbered strings, either as 8-bit text in a caller's buffer or as a UniString, and finds
 * a module's files by name. Both string calls ask the fault switch before they look in the cached
 * resource set.
 */
#include "RS/Resources.hpp"

#include <cstring>

#include "Host/CodePage.hpp"
#include "Host/ResourceSet.hpp"
#include "Host/Runtime.hpp"

bool RSGetIndString(char* buffer, Int32 bufferSize, Int32 listId, Int32 entry, GSResModule module)
{
    if (buffer == nullptr || bufferSize <= 0)
        return false;
    // From here on, a failure leaves an empty terminated string, not the buffer's old contents.
    buffer[0] = '\0';
    if (Host::Runtime::Get().faults.Trip("RSGetIndString") != NoError || module == nullptr)
        return false;
    const std::u16string* text = Host::ResourcesOf(module).String(listId, entry);
    if (text == nullptr)
        return false;
    // One byte is kept for the terminator: a buffer of 8 takes at most 7 bytes of text. Text that
    // had to be shortened still counts as success.
    const auto encoded = Host::Encode(*text, Host::DefaultCodePage(), static_cast<std::size_t>(bufferSize - 1));
    std::memcpy(buffer, encoded.bytes.data(), encoded.bytes.size());
    buffer[encoded.bytes.size()] = '\0';
    return true;
}

// On failure the text keeps its former value.
bool RSGetIndUniString(GS::UniString& text, Int32 listId, Int32 entry, GSResModule module)
{
    if (Host::Runtime::Get().faults.Trip("RSGetIndUniString") != NoError || module == nullptr)
        return false;
    const std::u16string* found = Host::ResourcesOf(module).String(listId, entry);
    if (found == nullptr)
        return false;
    text = GS::UniString(*found);
    return true;
}

const GSResourceFile* RSFindFile(GSResModule module, std::string_view name)
{
    if (module == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < module->count; ++i) {
        if (name == module->files[i].name)
            return &module->files[i];
    }
    return nullptr;
}
