#pragma once
// The add-on's code linked into the test program with the English resources, loaded by the host
// through the same three exports as a deliverable, so tests can call the add-on's functions directly.

#include "HostApp/AddOnModule.hpp"

namespace Tests {

class LinkedAddOn final : public Host::AddOnModule {
public:
    // The add-on's file as the host sees it: by default the English build's, beside its library.
    explicit LinkedAddOn(std::filesystem::path file = TOLVANE_AC22_INT) : file_(std::move(file)) {}

    const std::filesystem::path& File() const override { return file_; }
    GSErrCode GetExportedFuncAddrs(const API_ExportRecord*& record) const override;
    GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable& table) const override;
    GSResModule ResourceModule() const override;

private:
    std::filesystem::path file_;
};

}  // namespace Tests
