#pragma once
// The three exports through which the host reaches an add-on.

#include <filesystem>

#include "RS/ResourceModule.hpp"
#include "api/AddOn.hpp"
#include "api/FunctionTable.hpp"

namespace Host {

class AddOnModule {
public:
    virtual ~AddOnModule() = default;

    // The add-on's file; its folder is where the add-on looks for its companions.
    virtual const std::filesystem::path& File() const = 0;
    // Points record at the add-on's export record, which lives as long as the module.
    virtual GSErrCode GetExportedFuncAddrs(const API_ExportRecord*& record) const = 0;
    virtual GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable& table) const = 0;
    virtual GSResModule ResourceModule() const = 0;
};

}  // namespace Host
