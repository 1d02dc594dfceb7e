#include "HostApp/AddOnLibrary.hpp"

#include <dlfcn.h>

namespace Host {

// The file is made absolute: dlopen would look a bare file name up on the library search path, and
// the add-on's own location is where it was loaded from whatever the current folder.
AddOnLibrary::AddOnLibrary(const std::filesystem::path& file) : file_(std::filesystem::absolute(file))
{
    handle_ = dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr)
        throw AddOnLoadError(dlerror());
}

AddOnLibrary::~AddOnLibrary() { dlclose(handle_); }

void* AddOnLibrary::Symbol(const char* name) const
{
    void* symbol = dlsym(handle_, name);
    if (symbol == nullptr)
        throw AddOnLoadError(file_.filename().string() + " does not export " + name);
    return symbol;
}

GSErrCode AddOnLibrary::GetExportedFuncAddrs(const API_ExportRecord*& record) const
{
    using Proc = GSErrCode(const API_ExportRecord**);
    return reinterpret_cast<Proc*>(Symbol("GetExportedFuncAddrs"))(&record);
}

GSErrCode AddOnLibrary::SetImportedFuncAddrs(const API_HostFunctionTable& table) const
{
    using Proc = GSErrCode(const API_HostFunctionTable*);
    return reinterpret_cast<Proc*>(Symbol("SetImportedFuncAddrs"))(&table);
}

GSResModule AddOnLibrary::ResourceModule() const
{
    using Proc = GSResModule();
    return reinterpret_cast<Proc*>(Symbol("GetResourceModule"))();
}

}  // namespace Host
