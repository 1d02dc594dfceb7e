// The automation services addressed by a four-character code: the current window and its rebuild.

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

GSErrCode Automate(UInt64 context, API_ServiceCode code, void* par1, void*)
{
    if (const GSErrCode error = EnterService("ACAPI_Automate", context))
        return error;
    switch (code) {
    case AutomateCode::CHWD:
        return ChangeWindow(Application::Current().Project(), par1);
    case AutomateCode::RBLD:
        Runtime::Get().journal.Record("window", "rebuilt");
        return NoError;
    default:
        return APIERR_BADPARS;
    }
}

}  // namespace

void InstallAutomateServices(API_HostFunctionTable& table) { table.automate = Automate; }

}  // namespace Host
