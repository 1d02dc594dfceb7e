// Saving the current window's view as a picture file.

#include "PlanPicture.hpp"
#include "Services.hpp"

namespace Host {

// The picture parameters only have to be present: nothing in them is read, and zoom and pixel size
// come from the host's current view. File types other than JPEG are refused.
GSErrCode SaveViewService(const void* filePars, const void* picturePars)
{
    const auto* file = static_cast<const API_FileSavePars*>(filePars);
    if (file == nullptr || picturePars == nullptr || file->file == nullptr || file->fileTypeID != APIFType_JPEGFile)
        return APIERR_BADPARS;
    // An injected fault ends the call before anything is drawn, written or journalled here.
    if (const GSErrCode injected = Runtime::Get().faults.Trip("SAVE"))
        return injected;
    Application& host = Application::Current();
    const ViewState& view = host.View();
    const RgbPicture picture = DrawPlan(host.Project(), host.Index(), view.zoom, view.pixelWidth, view.pixelHeight);
    auto& journal = Runtime::Get().journal;
    // The journal gets the file name without its folder.
    const std::string name = file->file->Path().filename().string();
    if (!WriteJpeg(file->file->Path(), picture)) {
        journal.Record("view", "cannot save the view as \"" + name + "\"");
        return APIERR_GENERAL;
    }
    journal.Record("view", "saved the view as \"" + name + "\", " + std::to_string(picture.width) + " x " +
                               std::to_string(picture.height));
    return NoError;
}

}  // namespace Host
