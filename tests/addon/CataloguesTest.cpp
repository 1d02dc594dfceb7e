#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Deliverables.hpp"
#include "Host/ResourceSet.hpp"
#include "HostApp/AddOnLibrary.hpp"
#include "HostApp/Application.hpp"
#include "Model/LibraryContainer.hpp"
#include "Model/Parameters.hpp"
#include "ObjectLibrary.hpp"
#include "frame/MessageCatalogue.hpp"
#include "frame/ParameterNames.hpp"

namespace {

using Tests::Build;

struct NamedEntry {
    Int16 list;
    Int16 entry;
    std::string englishText;
};

// Every name of the message catalogue with the English text it stands for: a renumbered or emptied
// entry in the resources fails here.
const NamedEntry kNamedEntries[] = {
    {ResId::kMessages, MessageEntry::kOptimizationFinished, "Optimalization finished!"},
    {ResId::kMessages, MessageEntry::kOnlyOnFloorPlanOrDetail,
     "This function is only available on floor plan or in detail window!"},
    {ResId::kMessages, MessageEntry::kOnlyOneVisibleList,
     "Only one visible (or selected) cutting list can be placed, when starting optimalization!"},
    {ResId::kMessages, MessageEntry::kListPartMissing, "Can't find 'rf_list' object!"},
    {ResId::kMessages, MessageEntry::kStoriesUnreadable, "Error while collecting story information!"},
    {ResId::kMessages, MessageEntry::kDatabaseUnreadable, "Error while connecting to database!"},
    {ResId::kMessages, MessageEntry::kNoDefaults, "Error while collecting default parameters!"},
    {ResId::kMessages, MessageEntry::kOnlyManuallyPlacedRebars, "Only manually placed rebar objects can be used!"},
    {ResId::kMessages, MessageEntry::kOnlyVerticalRebars,
     "Please, use only vertical rebars for generating columns and crownings!"},
    {ResId::kMessages, MessageEntry::kStirrupNotHorizontal, "Please, set the stirrup to horizontal position!"},
    {ResId::kMessages, MessageEntry::kClickToPlaceObject, "Click to place the new object!"},
    {ResId::kMessages, MessageEntry::kOnlyHorizontalRebars, "Please, use only horizontal rebars for generating beams!"},
    {ResId::kMessages, MessageEntry::kStirrupNotVertical, "Please, set the stirrup to vertical position!"},
    {ResId::kMessages, MessageEntry::kNoTempFolder, "Temp folder can not be found!"},
    {ResId::kMessages, MessageEntry::kNoActualDatabase, "Can not find the actual database!"},
    {ResId::kMessages, MessageEntry::kSelectOnlyOneList, "Please, select only one list object (rf_list)!"},
    {ResId::kMessages, MessageEntry::kNoVisibleColumn, "Cannot find column object on visible layers!"},
    {ResId::kMessages, MessageEntry::kNoVisibleCrowning, "Cannot find crowning object on visible layers!"},
    {ResId::kMessages, MessageEntry::kNoVisibleBeam, "Cannot find beam object on visible layers!"},
    {ResId::kMessages, MessageEntry::kTooFewRebarsAndStirrups, "Select a minimum of 4 rebars and one stirrup!"},
    {ResId::kMessages, MessageEntry::kCannotCreateDetail, "Can not create detail drawing!"},
    {ResId::kMessages, MessageEntry::kPieces, "pcs"},
    {ResId::kMessages, MessageEntry::kCrowningName, "crowning"},
    {ResId::kMessages, MessageEntry::kColumnName, "column"},
    {ResId::kMessages, MessageEntry::kBeamName, "beam"},
    {ResId::kMessages, MessageEntry::kIdTooShort, "ID must be at least 1 character long!"},
    {ResId::kMessages, MessageEntry::kNothingSelectedToCombine, "Select at least 1 rebar or 1 stirrup!"},
    {ResId::kMessages, MessageEntry::kClickToPlaceList, "Click to place List object!"},
    {ResId::kMessages, MessageEntry::kCrowningPartMissing,
     "Can't find 'rf_crowning' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kColumnPartMissing,
     "Can't find 'rf_column' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kBeamPartMissing,
     "Can't find 'rf_beam' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kRebarPartMissing,
     "Can't find 'rf_rebar' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kStirrupPartMissing,
     "Can't find 'rf_stirrup' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kOnlySingularRebars,
     "Only singular Rebars can be used for creating complex elements! "},
    {ResId::kMessages, MessageEntry::kNoPolygonalCrowningRebars,
     "Using polygonal rebars for generating crowns is not supported!"},
    {ResId::kMessages, MessageEntry::kOnlyVerticalConcrete,
     "Only vertical concrete elements can be used for generating crowns!"},
    {ResId::kMessages, MessageEntry::kNothingListable, "All visible (or chosen) elements are non-listable elements!"},
    {ResId::kMessages, MessageEntry::kLibraryLoadingFailed, "Library loading failed!"},
    {ResId::kMessages, MessageEntry::kNoTempLibrary,
     "Could not find the temp. library, or the library is write-protected!\r\nThe images of reinforcement elements "
     "will not be shown in complex element lists!"},
    {ResId::kMessages, MessageEntry::kVersionMismatch, "Version number of the AddOn and the Library is not the same!"},
    {ResId::kMessages, MessageEntry::kConcretePartMissing,
     "Can't find 'rf_concrete' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kMeshPartMissing,
     "Can't find 'rf_mesh' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kSelectOneList, "Select only one list, from a visible layer!"},
    {ResId::kMessages, MessageEntry::kInvalidRebarData, "Invalid rebar data!"},
    {ResId::kMessages, MessageEntry::kComplexMembersOnly,
     "Complex elements can only contain bars, stirrups and concrete blocks!"},
    {ResId::kMessages, MessageEntry::kNoMeshHighlight, "Do not highlight any of the mesh elements!"},
    {ResId::kMessages, MessageEntry::kCannotWriteFile, "Could not write the file!"},
    {ResId::kMessages, MessageEntry::kIdTooLong, "ID must be at most 255 characters long!"},
    {ResId::kMessages, MessageEntry::kNothingWritten, "The project could not be changed; nothing was written!"},
    {ResId::kMessages, MessageEntry::kLockLost, "A locked layer could not be locked again!"},
    {ResId::kMessages, MessageEntry::kSelectSlabs, "Select slab element(s)!"},
    {ResId::kMessages, MessageEntry::kSelectWalls, "Select wall element(s)!"},
    {ResId::kMessages, MessageEntry::kElementNotEditable,
     "Error: the selected element is not editable (maybe on locked layer)."},
    {ResId::kMessages, MessageEntry::kWallPlaneNotVertical, "Error: the plane of the selected wall is not vertical."},
    {ResId::kMessages, MessageEntry::kNeitherRebarNorMesh,
     "Error: the selected object neither rebar nor mesh. Please try again!"},
    {ResId::kMessages, MessageEntry::kReinforcementMismatch,
     "Error: position of reinforcement does not match with AC element. Please try again!"},
    {ResId::kMessages, MessageEntry::kWallNotFourCornered,
     "Error: the outline of the selected wall is not a four-cornered shape."},
    {ResId::kMessages, MessageEntry::kSingleRebarPartMissing,
     "Can't find 'rf_single_rebar' object! The library is not loaded or the product library is outdated!"},
    {ResId::kMessages, MessageEntry::kArcNotDivisible,
     "The outline has an arc that turns a full circle or more; it cannot be reinforced!"},
    {ResId::kMessages, MessageEntry::kOutOfRange,
     "The element reaches too far out to be reinforced; nothing was changed!"},
    {ResId::kOtherTexts, OtherTextEntry::kContainerName, "Quarn_Reinforcement.lcf"},
    {ResId::kOtherTexts, OtherTextEntry::kOptimizationTitle, "Optimization"},
    {ResId::kOtherTexts, OtherTextEntry::kReadingElements, "Reading elements"},
    {ResId::kOtherTexts, OtherTextEntry::kMergingIndividual, "Merging ID's (individual)"},
    {ResId::kOtherTexts, OtherTextEntry::kSortingIndividual, "Sorting (individual)"},
    {ResId::kOtherTexts, OtherTextEntry::kCompressingIndividual, "Compressing (individual)"},
    {ResId::kOtherTexts, OtherTextEntry::kMergingComplex, "Merging ID's (complex)"},
    {ResId::kOtherTexts, OtherTextEntry::kSortingComplex, "Sorting (complex)"},
    {ResId::kOtherTexts, OtherTextEntry::kCompressingComplex, "Compressing (complex)"},
    {ResId::kOtherTexts, OtherTextEntry::kRewritingData, "Rewriting data"},
    {ResId::kOtherTexts, OtherTextEntry::kPreprocessing, "Preprocessing"},
    {ResId::kOtherTexts, OtherTextEntry::kClickOntoWallSide,
     "Click onto a side of the highlighted wall, where you want to place reinforcement."},
    {ResId::kOtherTexts, OtherTextEntry::kThisCouldTakeAFewMinutes, "This could take a few minutes..."},
    {ResId::kAddOnName, AddOnNameEntry::kName, "[quarn] Reinforcement"},
    {ResId::kAddOnName, AddOnNameEntry::kDescription, "[quarn] Reinforcement for ArchiCAD"},
};

std::string Utf8(const std::u16string& text) { return GS::UniString(text).ToUtf8(); }

TEST(Catalogues, EveryNamedEntryHoldsItsTextInEveryBuild)
{
    for (const Build build : Tests::kAllBuilds) {
        Host::Application host;
        ASSERT_TRUE(host.Connect(std::make_unique<Host::AddOnLibrary>(Tests::DeliverablePath(build))));
        const Host::ResourceSet& resources = Host::ResourcesOf(host.AddOn().resources);
        for (const NamedEntry& named : kNamedEntries) {
            const std::u16string* text = resources.String(named.list, named.entry);
            ASSERT_NE(text, nullptr) << Tests::BuildName(build) << " lacks " << named.englishText;
            if (build == Build::English22)
                EXPECT_EQ(Utf8(*text), named.englishText) << "list " << named.list << ", entry " << named.entry;
            else
                EXPECT_FALSE(text->empty()) << Tests::BuildName(build) << ": " << named.englishText;
        }
    }
}

const std::string_view kParameterNames[] = {
    ParameterName::kMinApiVersion,
    ParameterName::kMaxApiVersion,
    ParameterName::kDummy,
    ParameterName::kIronType,
    ParameterName::kIronData,
    ParameterName::kIronExtraData,
    ParameterName::kIronListingData,
    ParameterName::kStrIronID,
    ParameterName::kStrIronQuality,
    ParameterName::kBFilterLength,
    ParameterName::kBIsListing,
    ParameterName::kSymbPos,
    ParameterName::kBIronPlacedManual,
    ParameterName::kBOnlyOneBar,
    ParameterName::kIPosition,
    ParameterName::kNPieces,
    ParameterName::kEtThickness,
    ParameterName::kWallReinforcement,
    ParameterName::kEtCoords,
    ParameterName::kEtWholePoly,
    ParameterName::kIronPos,
    ParameterName::kIronMinMax,
    ParameterName::kIronRotate,
    ParameterName::kIronMirrored,
    ParameterName::kIronID,
    ParameterName::kIronQualityData,
    ParameterName::kBApiGenerated,
    ParameterName::kBShowSection,
    ParameterName::kIronBounding,
    ParameterName::kIronStringData,
    ParameterName::kIronListType,
    ParameterName::kIronListName,
    ParameterName::kBDataInput,
    ParameterName::kTableContentTexts,
    ParameterName::kTableHeaderTexts,
    ParameterName::kTableTotalsTexts,
};

TEST(Catalogues, EveryParameterNameIsDeclaredByAPartOfEveryContainer)
{
    for (const Build build : {Build::English22, Build::Hungarian21}) {
        const Model::Library library = Model::LoadLibraryContainer(Tests::ShippedContainer(build));
        for (const std::string_view name : kParameterNames) {
            bool declared = false;
            for (const Model::LibraryPart& part : library.parts)
                declared = declared || Model::FindParameter(part.parameters, name) != nullptr;
            EXPECT_TRUE(declared) << Tests::ShippedContainer(build).filename() << " declares no " << name;
        }
    }
}

}  // namespace
