#pragma once
// The entries of the add-on's string lists, one name per list and entry. Code names an entry only
// through this catalogue; kCatalogue lists every name, and a test holds each to a text in the
// resources of both languages and every text of those lists to a name.

#include "api/Types.hpp"
#include "frame/ResourceIds.hpp"

// Entries of the message list (ResId::kMessages): what ReportMessage shows and the point-input prompts.
namespace MessageEntry {

inline constexpr Int16 kOptimizationFinished = 1;
inline constexpr Int16 kOnlyOnFloorPlanOrDetail = 2;
inline constexpr Int16 kOnlyOneVisibleList = 3;
inline constexpr Int16 kListPartMissing = 4;
inline constexpr Int16 kStoriesUnreadable = 5;
inline constexpr Int16 kDatabaseUnreadable = 6;
inline constexpr Int16 kNoDefaults = 7;
inline constexpr Int16 kOnlyManuallyPlacedRebars = 8;
inline constexpr Int16 kOnlyVerticalRebars = 9;
inline constexpr Int16 kStirrupNotHorizontal = 10;
inline constexpr Int16 kClickToPlaceObject = 11;
inline constexpr Int16 kOnlyHorizontalRebars = 12;
inline constexpr Int16 kStirrupNotVertical = 13;
inline constexpr Int16 kNoTempFolder = 15;
inline constexpr Int16 kNoActualDatabase = 16;
inline constexpr Int16 kSelectOnlyOneList = 17;
inline constexpr Int16 kNoVisibleColumn = 18;
inline constexpr Int16 kNoVisibleCrowning = 19;
inline constexpr Int16 kNoVisibleBeam = 20;
inline constexpr Int16 kTooFewRebarsAndStirrups = 21;
inline constexpr Int16 kCannotCreateDetail = 22;
inline constexpr Int16 kPieces = 23;
inline constexpr Int16 kCrowningName = 24;
inline constexpr Int16 kColumnName = 25;
inline constexpr Int16 kBeamName = 26;
inline constexpr Int16 kIdTooShort = 27;
inline constexpr Int16 kNothingSelectedToCombine = 28;
inline constexpr Int16 kClickToPlaceList = 29;
inline constexpr Int16 kCrowningPartMissing = 31;
inline constexpr Int16 kColumnPartMissing = 32;
inline constexpr Int16 kBeamPartMissing = 33;
inline constexpr Int16 kRebarPartMissing = 34;
inline constexpr Int16 kStirrupPartMissing = 35;
inline constexpr Int16 kOnlySingularRebars = 36;
inline constexpr Int16 kNoPolygonalCrowningRebars = 37;
inline constexpr Int16 kOnlyVerticalConcrete = 41;
inline constexpr Int16 kNothingListable = 42;
inline constexpr Int16 kLibraryLoadingFailed = 45;
inline constexpr Int16 kNoTempLibrary = 46;
inline constexpr Int16 kVersionMismatch = 49;
inline constexpr Int16 kConcretePartMissing = 50;
inline constexpr Int16 kMeshPartMissing = 51;
inline constexpr Int16 kSelectOneList = 53;
inline constexpr Int16 kInvalidRebarData = 55;
inline constexpr Int16 kComplexMembersOnly = 56;
inline constexpr Int16 kNoMeshHighlight = 57;
inline constexpr Int16 kCannotWriteFile = 58;
inline constexpr Int16 kWallNotFourCornered = 59;
inline constexpr Int16 kIdTooLong = 60;
inline constexpr Int16 kLockLost = 61;
inline constexpr Int16 kSelectSlabs = 62;
inline constexpr Int16 kSelectWalls = 63;
inline constexpr Int16 kElementNotEditable = 64;
inline constexpr Int16 kWallPlaneNotVertical = 65;
inline constexpr Int16 kNeitherRebarNorMesh = 66;
inline constexpr Int16 kReinforcementMismatch = 67;
inline constexpr Int16 kNothingWritten = 68;
inline constexpr Int16 kSingleRebarPartMissing = 69;
inline constexpr Int16 kArcNotDivisible = 70;
inline constexpr Int16 kOutOfRange = 71;

}  // namespace MessageEntry

// Entries of the other texts (ResId::kOtherTexts): the library's container name and the titles of
// the progress window's phases.
namespace OtherTextEntry {

inline constexpr Int16 kContainerName = 1;
inline constexpr Int16 kOptimizationTitle = 2;
inline constexpr Int16 kReadingElements = 3;
inline constexpr Int16 kMergingIndividual = 4;
inline constexpr Int16 kSortingIndividual = 5;
inline constexpr Int16 kCompressingIndividual = 6;
inline constexpr Int16 kMergingComplex = 7;
inline constexpr Int16 kSortingComplex = 8;
inline constexpr Int16 kCompressingComplex = 9;
inline constexpr Int16 kRewritingData = 10;
inline constexpr Int16 kPreprocessing = 11;
inline constexpr Int16 kClickOntoWallSide = 12;
inline constexpr Int16 kThisCouldTakeAFewMinutes = 13;

}  // namespace OtherTextEntry

// Entries of the add-on's name list (ResId::kAddOnName).
namespace AddOnNameEntry {

inline constexpr Int16 kName = 1;         // also the palette's title and the name of the undo steps
inline constexpr Int16 kDescription = 2;  // the base of the description the host shows

}  // namespace AddOnNameEntry

struct CatalogueEntry {
    Int16 list;
    Int16 entry;
};

// Every named entry of the three lists above.
inline constexpr CatalogueEntry kCatalogue[] = {
    {ResId::kMessages, MessageEntry::kOptimizationFinished},
    {ResId::kMessages, MessageEntry::kOnlyOnFloorPlanOrDetail},
    {ResId::kMessages, MessageEntry::kOnlyOneVisibleList},
    {ResId::kMessages, MessageEntry::kListPartMissing},
    {ResId::kMessages, MessageEntry::kStoriesUnreadable},
    {ResId::kMessages, MessageEntry::kDatabaseUnreadable},
    {ResId::kMessages, MessageEntry::kNoDefaults},
    {ResId::kMessages, MessageEntry::kOnlyManuallyPlacedRebars},
    {ResId::kMessages, MessageEntry::kOnlyVerticalRebars},
    {ResId::kMessages, MessageEntry::kStirrupNotHorizontal},
    {ResId::kMessages, MessageEntry::kClickToPlaceObject},
    {ResId::kMessages, MessageEntry::kOnlyHorizontalRebars},
    {ResId::kMessages, MessageEntry::kStirrupNotVertical},
    {ResId::kMessages, MessageEntry::kNoTempFolder},
    {ResId::kMessages, MessageEntry::kNoActualDatabase},
    {ResId::kMessages, MessageEntry::kSelectOnlyOneList},
    {ResId::kMessages, MessageEntry::kNoVisibleColumn},
    {ResId::kMessages, MessageEntry::kNoVisibleCrowning},
    {ResId::kMessages, MessageEntry::kNoVisibleBeam},
    {ResId::kMessages, MessageEntry::kTooFewRebarsAndStirrups},
    {ResId::kMessages, MessageEntry::kCannotCreateDetail},
    {ResId::kMessages, MessageEntry::kPieces},
    {ResId::kMessages, MessageEntry::kCrowningName},
    {ResId::kMessages, MessageEntry::kColumnName},
    {ResId::kMessages, MessageEntry::kBeamName},
    {ResId::kMessages, MessageEntry::kIdTooShort},
    {ResId::kMessages, MessageEntry::kNothingSelectedToCombine},
    {ResId::kMessages, MessageEntry::kClickToPlaceList},
    {ResId::kMessages, MessageEntry::kCrowningPartMissing},
    {ResId::kMessages, MessageEntry::kColumnPartMissing},
    {ResId::kMessages, MessageEntry::kBeamPartMissing},
    {ResId::kMessages, MessageEntry::kRebarPartMissing},
    {ResId::kMessages, MessageEntry::kStirrupPartMissing},
    {ResId::kMessages, MessageEntry::kOnlySingularRebars},
    {ResId::kMessages, MessageEntry::kNoPolygonalCrowningRebars},
    {ResId::kMessages, MessageEntry::kOnlyVerticalConcrete},
    {ResId::kMessages, MessageEntry::kNothingListable},
    {ResId::kMessages, MessageEntry::kLibraryLoadingFailed},
    {ResId::kMessages, MessageEntry::kNoTempLibrary},
    {ResId::kMessages, MessageEntry::kVersionMismatch},
    {ResId::kMessages, MessageEntry::kConcretePartMissing},
    {ResId::kMessages, MessageEntry::kMeshPartMissing},
    {ResId::kMessages, MessageEntry::kSelectOneList},
    {ResId::kMessages, MessageEntry::kInvalidRebarData},
    {ResId::kMessages, MessageEntry::kComplexMembersOnly},
    {ResId::kMessages, MessageEntry::kNoMeshHighlight},
    {ResId::kMessages, MessageEntry::kCannotWriteFile},
    {ResId::kMessages, MessageEntry::kWallNotFourCornered},
    {ResId::kMessages, MessageEntry::kIdTooLong},
    {ResId::kMessages, MessageEntry::kLockLost},
    {ResId::kMessages, MessageEntry::kSelectSlabs},
    {ResId::kMessages, MessageEntry::kSelectWalls},
    {ResId::kMessages, MessageEntry::kElementNotEditable},
    {ResId::kMessages, MessageEntry::kWallPlaneNotVertical},
    {ResId::kMessages, MessageEntry::kNeitherRebarNorMesh},
    {ResId::kMessages, MessageEntry::kReinforcementMismatch},
    {ResId::kMessages, MessageEntry::kNothingWritten},
    {ResId::kMessages, MessageEntry::kSingleRebarPartMissing},
    {ResId::kMessages, MessageEntry::kArcNotDivisible},
    {ResId::kMessages, MessageEntry::kOutOfRange},
    {ResId::kOtherTexts, OtherTextEntry::kContainerName},
    {ResId::kOtherTexts, OtherTextEntry::kOptimizationTitle},
    {ResId::kOtherTexts, OtherTextEntry::kReadingElements},
    {ResId::kOtherTexts, OtherTextEntry::kMergingIndividual},
    {ResId::kOtherTexts, OtherTextEntry::kSortingIndividual},
    {ResId::kOtherTexts, OtherTextEntry::kCompressingIndividual},
    {ResId::kOtherTexts, OtherTextEntry::kMergingComplex},
    {ResId::kOtherTexts, OtherTextEntry::kSortingComplex},
    {ResId::kOtherTexts, OtherTextEntry::kCompressingComplex},
    {ResId::kOtherTexts, OtherTextEntry::kRewritingData},
    {ResId::kOtherTexts, OtherTextEntry::kPreprocessing},
    {ResId::kOtherTexts, OtherTextEntry::kClickOntoWallSide},
    {ResId::kOtherTexts, OtherTextEntry::kThisCouldTakeAFewMinutes},
    {ResId::kAddOnName, AddOnNameEntry::kName},
    {ResId::kAddOnName, AddOnNameEntry::kDescription},
};

static_assert(
    [] {
        for (const CatalogueEntry& a : kCatalogue)
            for (const CatalogueEntry& b : kCatalogue)
                if (&a != &b && a.list == b.list && a.entry == b.entry)
                    return false;
        return true;
    }(),
    "two names for one entry");
