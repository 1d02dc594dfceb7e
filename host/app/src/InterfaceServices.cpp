// The interface services addressed by a four-character code: the progress window, the host's
// controls in the add-on's dialogs, and the point input, the object settings dialog and the
// highlights, which have files of their own.

#include "Host/CodePage.hpp"
#include "Host/DialogRecord.hpp"
#include "Services.hpp"
#include "api/ServiceCodes.hpp"
#include "api/UserControls.hpp"

namespace Host {
namespace {

// Whether the user's standing cancel applies to this query of the open window.
bool UserCancels(const ProgressLog& log, const ProgressWindow& window)
{
    const auto& cancel = Runtime::Get().user.progressCancel;
    if (!cancel)
        return false;
    // A cancel set by query number takes precedence over one set by phase. The count runs over the
    // whole log, not over one window, and already includes the present query: with 3, the third
    // query and those after it are cancelled.
    if (cancel->atQuery)
        return log.cancelQueries >= *cancel->atQuery;
    if (!cancel->inPhase || window.phases.empty())
        return false;
    const ProgressPhase& phase = window.phases.back();
    // Only the latest phase counts, and it must have received a value. With a cancel at 50, the
    // values 10 and 40 let the work go on, and a following 60 stops it. A phase without values
    // does not match even for a cancel at 0.
    return phase.title == *cancel->inPhase && !phase.values.empty() && phase.values.back() >= cancel->atValue;
}

// Values belong to the latest phase; without an open window or a phase the value is dropped and
// the caller is not told.
void SetValue(ProgressWindow* window, Int32 value)
{
    if (window != nullptr && !window->phases.empty())
        window->phases.back().values.push_back(value);
}

GSErrCode ProgressService(API_ServiceCode code, void* par1, void* par2, void* par3)
{
    ProgressLog& log = Application::Current().Progress();
    ProgressWindow* window = log.Open();
    auto& journal = Runtime::Get().journal;
    switch (code) {
    case InterfaceCode::IPWD: {
        const auto* title = static_cast<const GS::UniString*>(par1);
        const auto* phases = static_cast<const Int32*>(par2);
        if (title == nullptr || phases == nullptr)
            return APIERR_BADPARS;
        // The earlier window is closed before the new one is added, so opening windows one after
        // the other leaves just the last of them open.
        if (window != nullptr)
            window->open = false;
        log.windows.push_back({title->Text(), *phases, {}, true, NoError});
        journal.Record("progress", "open \"" + title->ToUtf8() + "\"");
        return NoError;
    }
    case InterfaceCode::SPRP: {
        const auto* title = static_cast<const GS::UniString*>(par1);
        const auto* maximum = static_cast<const Int32*>(par2);
        if (window == nullptr || title == nullptr || maximum == nullptr)
            return APIERR_BADPARS;
        // The third parameter is optional, and null counts as false.
        const auto* percent = static_cast<const bool*>(par3);
        window->phases.push_back({title->Text(), *maximum, percent != nullptr && *percent, {}});
        journal.Record("progress", "phase \"" + title->ToUtf8() + "\" of " + std::to_string(*maximum));
        return NoError;
    }
    case InterfaceCode::SPRV:
        if (par1 == nullptr)
            return APIERR_BADPARS;
        SetValue(window, *static_cast<const Int32*>(par1));
        return NoError;
    case InterfaceCode::IPRV:
        // A step without a value of its own adds one to the last value recorded: after 5 comes 6,
        // and a phase that has none yet starts at 1. The phase's maximum is not consulted.
        if (window != nullptr && !window->phases.empty())
            SetValue(window, window->phases.back().values.empty() ? 1 : window->phases.back().values.back() + 1);
        return NoError;
    case InterfaceCode::CANC:
        // Counted before the window is looked at, so queries made with no window open also move
        // the count towards a cancel set by query number.
        ++log.cancelQueries;
        if (window == nullptr)
            return NoError;
        // Once the window holds a cancel code the question is not asked again: later queries
        // return the same code, and the journal gets a single entry for the window.
        if (window->cancelCode == NoError && UserCancels(log, *window)) {
            window->cancelCode = Runtime::Get().user.progressCancel->code;
            journal.Record("progress", "cancelled by the user");
        }
        return window->cancelCode;
    case InterfaceCode::CPWD:
        // Closing when no window is open succeeds and leaves no journal entry.
        if (window != nullptr) {
            window->open = false;
            journal.Record("progress", "close");
        }
        return NoError;
    default:
        return APIERR_BADPARS;
    }
}

// Makes a dialog item the host's layer pop-up, offering the project's layers by name.
GSErrCode SetUserControl(const void* par1)
{
    const auto* control = static_cast<const API_UCCallbackType*>(par1);
    if (control == nullptr || control->type != APIUserControlType_Layer)
        return APIERR_BADPARS;
    // Each choice pairs the layer's index with its name, so what the user picks leads back to the
    // layer even where names are alike.
    std::vector<DialogChoice> layers;
    for (const Model::Layer& layer : Application::Current().Project().layers)
        layers.push_back({layer.index, FromUtf8(layer.name)});
    return MakeChoicePopUp(control->dialogID, control->itemID, std::move(layers)) ? NoError : APIERR_BADPARS;
}

GSErrCode Interface(UInt64 context, API_ServiceCode code, void* par1, void* par2, void* par3)
{
    if (const GSErrCode error = EnterService("ACAPI_Interface", context))
        return error;
    // Codes with a handler of their own are picked out first. All others go to ProgressService,
    // whose default case refuses a code it does not know, so a new service has to be added above
    // that last call.
    if (code == InterfaceCode::IPOI || code == InterfaceCode::DRLI)
        return PointInputService(code, par1);
    if (code == InterfaceCode::SUCC)
        return SetUserControl(par1);
    if (code == InterfaceCode::SETD)
        return ObjectSettingsService(par1);
    if (code == InterfaceCode::HGEL)
        return HighlightService(par1, par2);
    return ProgressService(code, par1, par2, par3);
}

}  // namespace

void InstallInterfaceServices(API_HostFunctionTable& table) { table.interfaceService = Interface; }

}  // namespace Host
