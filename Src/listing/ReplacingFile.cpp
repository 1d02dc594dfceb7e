/*
 * Opens a temporary file beside the target, writes to it and swaps it in. Open, Write and Commit
 * must be called in that order; they share error_, and the destructor removes whatever was not
 * committed.
 */
#include "listing/ReplacingFile.hpp"

#include <limits>
#include <string>

namespace {

constexpr int kNamesTried = 100;

// A short name, so that a target of the longest name a folder takes still has its temporary file.
IO::Location TemporaryName(IO::Location target, int attempt)
{
    const std::string name = ".tolvane-" + std::to_string(attempt) + ".tmp";
    target.SetLastLocalName(GS::UniString(std::u16string(name.begin(), name.end())));
    return target;
}

}  // namespace

ReplacingFile::~ReplacingFile()
{
    if (!temporary_ || committed_)
        return;
    temporary_->Close();
    if (IO::DeleteFile(temporary_->GetLocation()) != NoError)
        IO::DeleteFile(temporary_->GetLocation());
}

GSErrCode ReplacingFile::Open()
{
    for (int attempt = 1; error_ == NoError && !temporary_; ++attempt) {
        temporary_.emplace(TemporaryName(target_, attempt), IO::File::Create);
        const GSErrCode opened = temporary_->Open(IO::File::WriteNewMode, IO::File::AccessDeniedIsError);
        if (opened == NoError)
            break;
        // Dropping the file object here keeps the destructor from deleting a file that this object
        // did not create.
        temporary_.reset();
        // A name already taken leads to the next one, from ".tolvane-1.tmp" up to
        // ".tolvane-100.tmp"; other errors end the search at once.
        if (opened != IO::AlreadyExistsError || attempt == kNamesTried)
            error_ = opened;
    }
    return error_;
}

GSErrCode ReplacingFile::Write(std::string_view bytes)
{
    if (error_ == NoError && !temporary_)
        error_ = APIERR_BADPARS;
    // WriteBin takes its length as Int32, so a longer block would be cut by the cast.
    if (error_ == NoError && bytes.size() > static_cast<std::size_t>(std::numeric_limits<Int32>::max()))
        error_ = APIERR_BADPARS;
    if (error_ == NoError)
        error_ = temporary_->WriteBin(bytes.data(), static_cast<Int32>(bytes.size()));
    return error_;
}

GSErrCode ReplacingFile::Commit()
{
    if (error_ == NoError && !temporary_)
        error_ = APIERR_BADPARS;
    // The file is closed before the swap, and a failed close leaves the target untouched.
    if (error_ == NoError)
        error_ = temporary_->Close();
    if (error_ == NoError)
        error_ = IO::ReplaceFile(temporary_->GetLocation(), target_);
    committed_ = error_ == NoError;
    return error_;
}
