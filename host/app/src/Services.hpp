#pragma once
// Shared by the files that implement the host's services.

#include <string_view>

#include "HostApp/Application.hpp"

namespace Host {

// Begins a service call: counts it, checks its context and the fault switch. Answers the error the
// call must fail with, or NoError.
GSErrCode EnterService(std::string_view service, UInt64 context);

// Tells the add-on's selection-change handler about the first selected element.
void NotifySelectionChange(Application& host);

void InstallFrameServices(API_HostFunctionTable& table);
void InstallEnvironmentServices(API_HostFunctionTable& table);
void InstallUndoServices(API_HostFunctionTable& table);
void InstallSelectionServices(API_HostFunctionTable& table);
void InstallInterfaceServices(API_HostFunctionTable& table);
void InstallAttributeServices(API_HostFunctionTable& table);

// The point input and the rubber lines its feedback draws (InterfaceCode::IPOI, InterfaceCode::DRLI).
GSErrCode PointInputService(API_ServiceCode code, void* par1);

}  // namespace Host
