#pragma once
// An add-on's shared library, open for as long as the object lives.

#include <stdexcept>

#include "HostApp/AddOnModule.hpp"

namespace Host {

class AddOnLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AddOnLibrary final : public AddOnModule {
public:
    // Opens the file, a path relative to the current folder or absolute.
    explicit AddOnLibrary(const std::filesystem::path& file);
    ~AddOnLibrary() override;
    AddOnLibrary(const AddOnLibrary&) = delete;
    AddOnLibrary& operator=(const AddOnLibrary&) = delete;

    const std::filesystem::path& File() const override { return file_; }
    GSErrCode GetExportedFuncAddrs(const API_ExportRecord*& record) const override;
    GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable& table) const override;
    GSResModule ResourceModule() const override;

private:
    void* Symbol(const char* name) const;

    std::filesystem::path file_;
    void* handle_ = nullptr;
};

}  // namespace Host
