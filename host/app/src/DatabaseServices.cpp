// The database services addressed by a four-character code: the current window's database, an
// element's 3D bounds and the reset of the window's zoom.

#include "ObjectBodies.hpp"
#include "ParameterRecords.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

GSErrCode GetCurrentDatabase(const Model::Project& project, void* databaseInfo)
{
    auto* info = static_cast<API_DatabaseInfo*>(databaseInfo);
    if (info == nullptr)
        return APIERR_BADPARS;
    const Model::Database* database = project.FindDatabase(project.currentDatabase);
    if (database == nullptr)
        return APIERR_GENERAL;
    *info = {};
    info->typeID = static_cast<API_DatabaseTypeID>(database->type);
    info->databaseUnId = database->id;
    SetInlineText(info->name, database->name);
    SetInlineText(info->ref, database->referenceId);
    return NoError;
}

GSErrCode Get3DBounds(const Model::Project& project, const void* elementHead, void* bounds)
{
    const auto* head = static_cast<const API_Elem_Head*>(elementHead);
    auto* box = static_cast<API_Box3D*>(bounds);
    if (head == nullptr || box == nullptr)
        return APIERR_BADPARS;
    const Model::Element* element = ElementInCurrentDatabase(head->guid);
    const std::optional<Body> body = element == nullptr ? std::nullopt : BodyOf(project, *element);
    if (!body)
        return APIERR_BADID;
    *box = BoundsOf(*body);
    return NoError;
}

GSErrCode Database(UInt64 context, API_ServiceCode code, void* par1, void* par2)
{
    if (const GSErrCode error = EnterService("ACAPI_Database", context))
        return error;
    const Model::Project& project = Application::Current().Project();
    switch (code) {
    case DatabaseCode::GDAT:
        return GetCurrentDatabase(project, par1);
    case DatabaseCode::CABO:
        return Get3DBounds(project, par1, par2);
    case DatabaseCode::RZOM:
        return ResetZoomService();
    default:
        return APIERR_BADPARS;
    }
}

}  // namespace

void InstallDatabaseServices(API_HostFunctionTable& table) { table.database = Database; }

}  // namespace Host
