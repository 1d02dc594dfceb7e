#include "listing/ReplacingFile.hpp"

#include <limits>

namespace {

IO::Location TemporaryBeside(IO::Location target)
{
    target.SetLastLocalName(GS::UniString(target.GetLastLocalName().Text() + u".tmp"));
    return target;
}

}  // namespace

ReplacingFile::ReplacingFile(const IO::Location& target)
    : target_(target), temporary_(TemporaryBeside(target), IO::File::Create)
{}

ReplacingFile::~ReplacingFile()
{
    temporary_.Close();
    if (opened_ && !committed_)
        IO::DeleteFile(temporary_.GetLocation());
}

GSErrCode ReplacingFile::Open()
{
    if (error_ == NoError) {
        error_ = temporary_.Open(IO::File::WriteEmptyMode, IO::File::AccessDeniedIsError);
        opened_ = error_ == NoError;
    }
    return error_;
}

GSErrCode ReplacingFile::Write(std::string_view bytes)
{
    if (error_ == NoError && bytes.size() > static_cast<std::size_t>(std::numeric_limits<Int32>::max()))
        error_ = APIERR_BADPARS;
    if (error_ == NoError)
        error_ = temporary_.WriteBin(bytes.data(), static_cast<Int32>(bytes.size()));
    return error_;
}

GSErrCode ReplacingFile::Commit()
{
    if (error_ == NoError)
        error_ = temporary_.Close();
    if (error_ == NoError)
        error_ = IO::ReplaceFile(temporary_.GetLocation(), target_);
    committed_ = error_ == NoError;
    return error_;
}
