// The services that drive the current window, addressed by a four-character code.

#include "Host/CodePage.hpp"
#include "Services.hpp"
#include "api/Databases.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

// Makes the window of the record's database the current one: new elements go into it, lookups and
// lists see its elements.
GSErrCode ChangeWindow(Model::Project& project, const void* databaseInfo)
{
    const auto* info = static_cast<const API_DatabaseInfo*>(databaseInfo);
    if (info == nullptr)
        return APIERR_BADPARS;
    const Model::Database* database = project.FindDatabase(info->databaseUnId);
    if (database == nullptr)
        return APIERR_BADID;
    project.currentDatabase = database->id;
    const std::string name = database->type == Model::DatabaseType::FloorPlan ? "floor plan" : ToUtf8(database->name);
    Runtime::Get().journal.Record("window", "\"" + name + "\" is current");
    return NoError;
}

GSErrCode Automate(UInt64 context, API_ServiceCode code, void* par1, void* par2)
{
    if (const GSErrCode error = EnterService("ACAPI_Automate", context))
        return error;
    switch (code) {
    case AutomateCode::CHWD:
        return ChangeWindow(Application::Current().Project(), par1);
    case AutomateCode::ZOOM:
        return ZoomService(par1);
    case AutomateCode::RBLD:
        return RebuildService();
    case AutomateCode::SAVE:
        return SaveViewService(par1, par2);
    default:
        return APIERR_BADPARS;
    }
}

}  // namespace

void InstallAutomateServices(API_HostFunctionTable& table) { table.automate = Automate; }

}  // namespace Host
