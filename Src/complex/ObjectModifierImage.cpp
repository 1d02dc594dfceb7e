// The picture of a complex element for the picker: the current window zoomed to the element, with
// its section view switched on, saved as a JPEG file in the host's temporary folder.

#include <optional>
#include <stdexcept>

#include "ACAPI.hpp"
#include "CH/CharConversion.hpp"
#include "GS/Guid.hpp"
#include "complex/ObjectModifier.hpp"
#include "frame/MemoOwner.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ObjectRecompute.hpp"
#include "frame/ParameterNames.hpp"
#include "frame/Parameters.hpp"
#include "frame/Report.hpp"

namespace {

constexpr std::size_t kPathBytes = 999;
constexpr Int32 kTrueColour = 6;

// Whether a failed save has been reported since the add-on was loaded: later failures are silent.
bool g_saveFailureReported = false;

API_Element ElementOf(const API_Guid& guid, GSErrCode* error = nullptr)
{
    API_Element element{};
    element.header.typeID = API_ObjectID;
    element.header.guid = guid;
    const GSErrCode result = ACAPI_Element_Get(&element);
    if (error != nullptr)
        *error = result;
    return element;
}

// Switches the element's section view on for the guard's lifetime, and back to what it was when the
// guard ends, on every way out. The zoom box is the element's plan box as its script computed it.
class SectionViewSwitch {
public:
    explicit SectionViewSwitch(const API_Guid& guid) : guid_(guid)
    {
        const API_Element element = ElementOf(guid_);
        MemoOwner memo(guid_, APIMemoMask_All);
        if (API_AddParType* section = Parameters::Find(memo.Memo().params, ParameterName::kBShowSection)) {
            wasOn_ = Parameters::IsShowSectionOn(Parameters::ReadNumber(*section));
            Parameters::WriteNumber(*section, 1.0);
        }
        if (const API_AddParType* bounding = Parameters::Find(memo.Memo().params, ParameterName::kIronBounding)) {
            if (const auto values = Parameters::ReadNumbers(*bounding); values && values->values.size() >= 4)
                box_ = API_Box{values->values[0], values->values[1], values->values[2], values->values[3]};
        }
        HandBackParametersOnly(element, memo.Memo());
    }

    // A restore the host refuses is tried once more: the element must not keep its section view on.
    ~SectionViewSwitch()
    {
        if (!Restore())
            Restore();
    }

    SectionViewSwitch(const SectionViewSwitch&) = delete;
    SectionViewSwitch& operator=(const SectionViewSwitch&) = delete;

    const API_Box& ZoomBox() const { return box_; }

private:
    bool Restore() const
    {
        API_Element element{};
        element.header.typeID = API_ObjectID;
        element.header.guid = guid_;
        if (ACAPI_Element_Get(&element) != NoError)
            return false;
        MemoOwner memo(guid_, APIMemoMask_All);
        API_AddParType* section = Parameters::Find(memo.Memo().params, ParameterName::kBShowSection);
        if (section == nullptr)
            return memo.Result() == NoError;
        Parameters::WriteNumber(*section, wasOn_ ? 1.0 : 0.0);
        return HandBackParametersOnly(element, memo.Memo());
    }

    API_Guid guid_;
    bool wasOn_ = false;
    API_Box box_{};
};

// Zooms the current window to the box for the guard's lifetime; afterwards the zoom is reset and the
// window rebuilt, on every way out. Nothing is undone when the zoom failed.
class ZoomGuard {
public:
    explicit ZoomGuard(API_Box box) : zoomed_(ACAPI_Automate(AutomateCode::ZOOM, &box) == NoError) {}
    ~ZoomGuard()
    {
        if (!zoomed_)
            return;
        Int32 resetKind = 1;
        ACAPI_Database(DatabaseCode::RZOM, &resetKind);
        bool rebuild = true;
        ACAPI_Automate(AutomateCode::RBLD, &rebuild);
    }
    ZoomGuard(const ZoomGuard&) = delete;
    ZoomGuard& operator=(const ZoomGuard&) = delete;

    bool Zoomed() const { return zoomed_; }

private:
    bool zoomed_;
};

// The picture parameters of a saved view: true colour, the elements as the window shows them (not
// in a window of type 4 or 13) and their markers.
API_SavePars_Picture PictureParameters(API_DatabaseTypeID windowType)
{
    API_SavePars_Picture picture;
    picture.colorDepth = kTrueColour;
    picture.withGrid = false;
    picture.asOnScreen = windowType != 4 && windowType != 13;
    picture.withMarkers = true;
    return picture;
}

// The file's full path as 8-bit text of at most 999 bytes, cut at a character boundary.
std::string EightBitPath(const IO::Location& file)
{
    const GS::UniString path = file.ToPath();
    char text[kPathBytes + 1] = {};
    CHUnicode2ANSI(path.ToUStr(), static_cast<Int32>(path.GetLength()), text, sizeof text, CC_Default);
    return text;
}

enum class SaveOutcome { Saved, NotSaved, FirstFailure };

// The steps that run with the section view on and, once zoomed, under the zoom.
SaveOutcome SaveZoomedPicture(const API_Guid& guid, const IO::Location& file, GSErrCode& error)
{
    const SectionViewSwitch section(guid);
    const ZoomGuard zoom(section.ZoomBox());
    if (!zoom.Zoomed())
        return SaveOutcome::NotSaved;
    API_DatabaseInfo window{};
    if (const GSErrCode databaseError = ACAPI_Database(DatabaseCode::GDAT, &window)) {
        ReportMessage(MessageEntry::kNoActualDatabase);
        error = databaseError;
        return SaveOutcome::NotSaved;
    }
    IO::Location location = file;
    API_FileSavePars fileSave;
    fileSave.fileTypeID = APIFType_JPEGFile;
    fileSave.file = &location;
    API_SavePars_Picture picture = PictureParameters(window.typeID);
    const GSErrCode saveError = ACAPI_Automate(AutomateCode::SAVE, &fileSave, &picture);
    if (saveError == NoError || g_saveFailureReported)
        return SaveOutcome::Saved;
    error = saveError;
    return SaveOutcome::FirstFailure;
}

}  // namespace

void ObjectModifier::ForgetReportedPictureFailure() { g_saveFailureReported = false; }

GSErrCode ObjectModifier::MakeComplexElementImage(const API_Guid& element, std::string& imagePath) const
{
    try {
        IO::Location file;
        API_SpecFolderID temporary = API_TemporaryFolderID;
        if (const GSErrCode error = ACAPI_Environment(EnvCode::GSPF, &temporary, &file)) {
            ReportMessage(MessageEntry::kNoTempFolder);
            return error;
        }
        GSErrCode readError = NoError;
        const API_Element record = ElementOf(element, &readError);
        if (readError != NoError)
            return readError;
        if (const GSErrCode error = RunParameterScript(record.header))
            return error;
        {
            MemoOwner memo(element, APIMemoMask_All);
            HandBackParameters(record, memo.Memo());
        }
        file.AppendToLocal(GS::UniString(GS::Guid(element).ToUniString().Text() + u".jpg"));
        GSErrCode error = NoError;
        switch (SaveZoomedPicture(element, file, error)) {
        case SaveOutcome::Saved:
            imagePath = EightBitPath(file);
            return NoError;
        case SaveOutcome::FirstFailure:
            g_saveFailureReported = true;
            ReportMessage(MessageEntry::kNoTempLibrary);
            return error;
        case SaveOutcome::NotSaved:
            return error;
        }
        return error;
    } catch (const std::exception&) {
        ReportMessage(MessageEntry::kNoTempLibrary);
        return NoError;
    }
}
