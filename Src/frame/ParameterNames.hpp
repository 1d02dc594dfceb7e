#pragma once
// The names of the parameters of the object library's parts, as the add-on reads and writes them.
// Code names a parameter only through this catalogue; kAllNames lists every name, and a test holds
// each to the parts of both shipped containers.

#include <string_view>

namespace ParameterName {

inline constexpr std::string_view kMinApiVersion = "minApiVersion";
inline constexpr std::string_view kMaxApiVersion = "maxApiVersion";
inline constexpr std::string_view kDummy = "dummy";
inline constexpr std::string_view kIronType = "ironType";
inline constexpr std::string_view kIronData = "ironData";
inline constexpr std::string_view kIronExtraData = "ironExtraData";
inline constexpr std::string_view kIronListingData = "ironListingData";
inline constexpr std::string_view kStrIronID = "strIronID";
inline constexpr std::string_view kStrIronQuality = "strIronQuality";
inline constexpr std::string_view kBFilterLength = "bFilterLength";
inline constexpr std::string_view kBIsListing = "bIsListing";
inline constexpr std::string_view kSymbPos = "symbPos";
inline constexpr std::string_view kBIronPlacedManual = "bIronPlacedManual";
inline constexpr std::string_view kBOnlyOneBar = "bOnlyOneBar";
inline constexpr std::string_view kIPosition = "iPosition";  // 1 horizontal, 2 or 3 vertical
inline constexpr std::string_view kNPieces = "nPieces";
inline constexpr std::string_view kEtThickness = "et_thickness";              // the host's thickness
inline constexpr std::string_view kWallReinforcement = "wall_reinforcement";  // 1.0 on a wall, 0.0 on a slab
inline constexpr std::string_view kEtCoords = "et_coords";         // [rows][3]: code, x, y of each outline vertex
inline constexpr std::string_view kEtWholePoly = "et_whole_poly";  // [1][8]: the outline's bounding rectangle
inline constexpr std::string_view kIronPos = "ironPos";
inline constexpr std::string_view kIronMinMax = "ironMinMax";
inline constexpr std::string_view kIronRotate = "ironRotate";
inline constexpr std::string_view kIronMirrored = "ironMirrored";
inline constexpr std::string_view kIronID = "ironID";
inline constexpr std::string_view kIronQualityData = "IronQualityData";
inline constexpr std::string_view kBApiGenerated = "bApiGenerated";
inline constexpr std::string_view kBShowSection = "bShowSection";
inline constexpr std::string_view kIronBounding = "ironBounding";
inline constexpr std::string_view kIronStringData = "ironStringData";
inline constexpr std::string_view kIronListType = "ironListType";
inline constexpr std::string_view kIronListName = "ironListName";
inline constexpr std::string_view kBDataInput = "bDataInput";
inline constexpr std::string_view kTableContentTexts = "tableContentTexts";
inline constexpr std::string_view kTableHeaderTexts = "tableHeaderTexts";
inline constexpr std::string_view kTableTotalsTexts = "tableTotalsTexts";

// Every name above.
inline constexpr std::string_view kAllNames[] = {
    kMinApiVersion,
    kMaxApiVersion,
    kDummy,
    kIronType,
    kIronData,
    kIronExtraData,
    kIronListingData,
    kStrIronID,
    kStrIronQuality,
    kBFilterLength,
    kBIsListing,
    kSymbPos,
    kBIronPlacedManual,
    kBOnlyOneBar,
    kIPosition,
    kNPieces,
    kEtThickness,
    kWallReinforcement,
    kEtCoords,
    kEtWholePoly,
    kIronPos,
    kIronMinMax,
    kIronRotate,
    kIronMirrored,
    kIronID,
    kIronQualityData,
    kBApiGenerated,
    kBShowSection,
    kIronBounding,
    kIronStringData,
    kIronListType,
    kIronListName,
    kBDataInput,
    kTableContentTexts,
    kTableHeaderTexts,
    kTableTotalsTexts,
};

}  // namespace ParameterName
