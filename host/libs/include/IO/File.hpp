#pragma once
// A file of the file system, written through the host's file channel.

#include <cstdio>
#include <string_view>

#include "GS/Definitions.hpp"
#include "IO/Location.hpp"

namespace IO {

inline constexpr GSErrCode AlreadyExistsError = static_cast<GSErrCode>(0x81060016u);

class File {
public:
    // What opening does when the file does not exist: fail, or create it.
    enum OnNotFound : Int32 { Fail = 0, Create = 1 };
    // WriteEmptyMode opens for writing and empties the file first; WriteNewMode creates the file,
    // which must not exist yet, and fails with AlreadyExistsError when a file of its name is there.
    enum OpenMode : Int32 { WriteEmptyMode = 2, WriteNewMode = 3 };
    // The host's one treatment of an open the file system denies: the open fails.
    enum AccessDeniedTreatment : Int32 { AccessDeniedIsError = 2 };

    File(Location location, OnNotFound onNotFound) : location_(std::move(location)), onNotFound_(onNotFound) {}
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    GSErrCode Open(OpenMode mode, AccessDeniedTreatment treatment = AccessDeniedIsError);
    // Writes the bytes at the end of what was written; fails when the file is not open.
    GSErrCode WriteBin(const char* source, Int32 byteCount);
    // Closes the file; closing a closed file is harmless. Fails when the written bytes could not be
    // stored.
    GSErrCode Close();

    const Location& GetLocation() const { return location_; }

private:
    Location location_;
    OnNotFound onNotFound_;
    std::FILE* stream_ = nullptr;
    Int64 written_ = 0;
};

// Moves a file over another, which it replaces; on failure both stay as they were.
GSErrCode ReplaceFile(const Location& source, const Location& target);
// Deletes a file.
GSErrCode DeleteFile(const Location& file);

}  // namespace IO
