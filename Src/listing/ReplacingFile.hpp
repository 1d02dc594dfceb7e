#pragma once
// Writes a file through a temporary file in the same folder, which replaces the file only once every
// byte is written and stored. A failed write thus never leaves a half-written file behind, and the
// file keeps what it held. The temporary file has a name no file had: it is created only where no
// file of its name exists, so no file of the user's is ever emptied or removed; it is removed on
// every way out unless it replaced the file.

#include <optional>
#include <string_view>

#include "IO/File.hpp"
#include "IO/Location.hpp"

class ReplacingFile {
public:
    explicit ReplacingFile(const IO::Location& target) : target_(target) {}
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Each step does nothing once one has failed, and answers that first failure.
    GSErrCode Open();
    GSErrCode Write(std::string_view bytes);
    // Stores the written bytes and moves the temporary file over the target.
    GSErrCode Commit();

private:
    IO::Location target_;
    std::optional<IO::File> temporary_;  // once created
    bool committed_ = false;
    GSErrCode error_ = NoError;
};
