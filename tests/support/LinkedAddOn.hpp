#pragma once
// The add-on's code linked into the test program with the English resources, loaded by the host
// through the same three exports as a deliverable, so tests can call the add-on's functions directly.

#include "HostApp/AddOnModule.hpp"

namespace Tests {

class LinkedAddOn final : public Host::AddOnModule {
public:
    const std::filesystem::path& File() const override { return file_; }
    GSErrCode GetExportedFuncAddrs(API_ExportRecord& record) const override;
    GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable& table) const override;
    GSResModule ResourceModule() const override;

private:
    std::filesystem::path file_ = TOLVANE_AC22_INT;
};

}  // namespace Tests
