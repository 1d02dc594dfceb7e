/*
 * Writes, replaces and deletes files on disk, and lets the fault switch inject an error into each
 * of these steps. A File is opened, written to as often as needed and closed; its stream pointer
 * tells whether it is open, and the destructor closes a file left open. The journal gets the byte
 * total when a file closes, and an entry for each successful replace or delete.
 */
#include "IO/File.hpp"

#include <cerrno>
#include <system_error>

#include "Host/Runtime.hpp"

namespace IO {
namespace {

Host::Journal& Journal() { return Host::Runtime::Get().journal; }

std::string Quoted(const Location& location) { return "\"" + location.Path().string() + "\""; }

}  // namespace

File::~File() { Close(); }

// Both modes write; an open the file system denies fails.
GSErrCode File::Open(OpenMode mode, AccessDeniedTreatment)
{
    if (const GSErrCode error = Host::Runtime::Get().faults.Trip("IO::File::Open"))
        return error;
    if (stream_ != nullptr)
        return APIERR_BADPARS;
    std::error_code error;
    if (onNotFound_ == Fail && !std::filesystem::is_regular_file(location_.Path(), error))
        return APIERR_BADID;
    const bool createNew = mode == WriteNewMode;
    errno = 0;
    // The x flag makes fopen fail when the file exists, so WriteNewMode never overwrites one;
    // plain wb empties it.
    stream_ = std::fopen(location_.Path().c_str(), createNew ? "wbx" : "wb");
    if (stream_ == nullptr)
        return createNew && errno == EEXIST ? AlreadyExistsError : APIERR_GENERAL;
    written_ = 0;
    return NoError;
}

GSErrCode File::WriteBin(const char* source, Int32 byteCount)
{
    if (const GSErrCode error = Host::Runtime::Get().faults.Trip("IO::File::WriteBin"))
        return error;
    // A null source is accepted for an empty write, which succeeds and adds nothing.
    if (stream_ == nullptr || byteCount < 0 || (source == nullptr && byteCount > 0))
        return APIERR_BADPARS;
    const auto count = static_cast<std::size_t>(byteCount);
    if (count > 0 && std::fwrite(source, 1, count, stream_) != count)
        return APIERR_GENERAL;
    written_ += byteCount;
    return NoError;
}

GSErrCode File::Close()
{
    if (stream_ == nullptr)
        return NoError;
    // The injected error is held back until the stream is closed and journaled, so a failed Close
    // leaves no open handle behind.
    const GSErrCode injected = Host::Runtime::Get().faults.Trip("IO::File::Close");
    const bool stored = std::fclose(stream_) == 0;
    // fclose ends the stream even when it reports failure, so the pointer must be dropped either
    // way; a second Close then does nothing.
    stream_ = nullptr;
    Journal().Record("file", "wrote " + std::to_string(written_) + " bytes to " + Quoted(location_));
    if (injected != NoError)
        return injected;
    return stored ? NoError : APIERR_GENERAL;
}

GSErrCode ReplaceFile(const Location& source, const Location& target)
{
    if (const GSErrCode error = Host::Runtime::Get().faults.Trip("IO::ReplaceFile"))
        return error;
    std::error_code error;
    // An existing target file is overwritten, and the source name is gone afterwards.
    std::filesystem::rename(source.Path(), target.Path(), error);
    if (error)
        return APIERR_GENERAL;
    Journal().Record("file", Quoted(target) + " replaced by " + Quoted(source));
    return NoError;
}

GSErrCode DeleteFile(const Location& file)
{
    if (const GSErrCode error = Host::Runtime::Get().faults.Trip("IO::DeleteFile"))
        return error;
    std::error_code error;
    // remove also answers false when nothing was there, so deleting a missing file counts as a
    // failure.
    if (!std::filesystem::remove(file.Path(), error))
        return APIERR_GENERAL;
    Journal().Record("file", "deleted " + Quoted(file));
    return NoError;
}

}  // namespace IO
