// The database services addressed by a four-character code: the current window's database, the
// detail drawings (all, or those of a name or reference ID), an element's 3D bounds and the reset of the window's zoom.

#include "Host/CodePage.hpp"
#include "Model/Guids.hpp"
#include "ObjectBodies.hpp"
#include "ParameterRecords.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"

namespace Host {
namespace {

void FillDatabaseInfo(const Model::Database& database, API_DatabaseInfo& info)
{
    info = {};
    info.typeID = static_cast<API_DatabaseTypeID>(database.type);
    info.databaseUnId = database.id;
    SetInlineText(info.name, database.name);
    SetInlineText(info.ref, database.referenceId);
}

GSErrCode GetCurrentDatabase(const Model::Project& project, void* databaseInfo)
{
    auto* info = static_cast<API_DatabaseInfo*>(databaseInfo);
    if (info == nullptr)
        return APIERR_BADPARS;
    const Model::Database* database = project.FindDatabase(project.currentDatabase);
    if (database == nullptr)
        return APIERR_GENERAL;
    FillDatabaseInfo(*database, *info);
    return NoError;
}

GSErrCode GetDatabaseInfo(const Model::Project& project, void* databaseInfo)
{
    auto* info = static_cast<API_DatabaseInfo*>(databaseInfo);
    if (info == nullptr)
        return APIERR_BADPARS;
    const Model::Database* database = project.FindDatabase(info->databaseUnId);
    if (database == nullptr)
        return APIERR_BADID;
    FillDatabaseInfo(*database, *info);
    return NoError;
}

GSErrCode ListDetailDrawings(const Model::Project& project, void* list)
{
    auto* ids = static_cast<GS::Array<API_DatabaseUnId>*>(list);
    if (ids == nullptr)
        return APIERR_BADPARS;
    ids->clear();
    for (const Model::Database& database : project.databases) {
        if (database.type == Model::DatabaseType::DetailDrawing)
            ids->push_back(API_DatabaseUnId{database.id});
    }
    return NoError;
}

// The detail drawings whose name, as their database record holds it, is the record's name, or whose
// reference ID is the record's. Its refusal can be forced alone, as "GDDN".
GSErrCode FindDetailDrawings(const Model::Project& project, const void* databaseInfo, void* list)
{
    const auto* wanted = static_cast<const API_DatabaseInfo*>(databaseInfo);
    auto* ids = static_cast<GS::Array<API_DatabaseUnId>*>(list);
    if (wanted == nullptr || ids == nullptr)
        return APIERR_BADPARS;
    if (const GSErrCode refused = Runtime::Get().faults.Trip("GDDN"))
        return refused;
    const std::u16string name = InlineText(wanted->name);
    const std::u16string reference = InlineText(wanted->ref);
    ids->clear();
    for (const Model::Database& database : project.databases) {
        if (database.type == Model::DatabaseType::DetailDrawing &&
            (AsInlineText(database.name) == name || AsInlineText(database.referenceId) == reference))
            ids->push_back(API_DatabaseUnId{database.id});
    }
    return NoError;
}

// A new detail drawing with the record's name and reference ID, each cut at 255 units as the record
// holds them; its unique ID goes back into the record. Its refusal can be forced alone, as "NDAT".
GSErrCode NewDetailDrawing(Model::Project& project, void* databaseInfo)
{
    auto* info = static_cast<API_DatabaseInfo*>(databaseInfo);
    if (info == nullptr || info->typeID != APIWind_DetailID)
        return APIERR_BADPARS;
    if (const GSErrCode refused = Runtime::Get().faults.Trip("NDAT"))
        return refused;
    Model::Database database;
    database.type = Model::DatabaseType::DetailDrawing;
    database.id = Model::NewGuid();
    database.name = InlineText(info->name);
    database.referenceId = InlineText(info->ref);
    project.databases.push_back(database);
    info->databaseUnId = database.id;
    NoteModelChange(Application::Current(), "detail drawing \"" + ToUtf8(database.name) + "\" created");
    return NoError;
}

GSErrCode Get3DBounds(const Model::Project& project, const void* elementHead, void* bounds)
{
    const auto* head = static_cast<const API_Elem_Head*>(elementHead);
    auto* box = static_cast<API_Box3D*>(bounds);
    if (head == nullptr || box == nullptr)
        return APIERR_BADPARS;
    const Model::Element* element = ElementInCurrentDatabase(head->guid);
    const std::optional<API_Box3D> found = element == nullptr ? std::nullopt : BoundsOf(project, *element);
    if (!found)
        return APIERR_BADID;
    *box = *found;
    return NoError;
}

GSErrCode Database(UInt64 context, API_ServiceCode code, void* par1, void* par2)
{
    if (const GSErrCode error = EnterService("ACAPI_Database", context))
        return error;
    Model::Project& project = Application::Current().Project();
    switch (code) {
    case DatabaseCode::GDAT:
        return GetCurrentDatabase(project, par1);
    case DatabaseCode::GDBI:
        return GetDatabaseInfo(project, par1);
    case DatabaseCode::GDDI:
        return ListDetailDrawings(project, par1);
    case DatabaseCode::GDDN:
        return FindDetailDrawings(project, par1, par2);
    case DatabaseCode::NDAT:
        return NewDetailDrawing(project, par1);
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
