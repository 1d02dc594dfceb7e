/*
 * Gives names to positions in the add-on's string lists and pairs each name with its English and
 * Hungarian text. Callers pass the bare number on, for instance to ReportMessage or to a resource
 * lookup, so the constants are what joins the code to the resources. The table repeats the texts
 * for comparison, and the assertion at the end rejects two rows that share a list and a number. A
 * new text therefore needs a constant, a table row and a matching resource string in each
 * language.
 */
#pragma once
// The entries of the add-on's string lists, one name per list and entry. Code names an entry only
// through this catalogue; kCatalogue lists every name with the text it stands for in each language,
// and a test holds the resources of every build to those texts and every text of those lists to a name.

#include <string_view>

#include "api/Types.hpp"
#include "frame/ResourceIds.hpp"

// Entries of the message list (ResId::kMessages): what ReportMessage shows and the point-input prompts.
namespace MessageEntry {

// The value is the string's position in the resource list, so renumbering a constant alone would
// show another text. The numbers have gaps: 14, 30, 38 to 40, 43, 44, 47, 48, 52 and 54 have no
// name here.
inline constexpr Int16 kOptimizationFinished = 1;
inline constexpr Int16 kOnlyOnFloorPlanOrDetail = 2;
// Three entries ask for a single list and are easily confused. This one speaks of the start of the
// optimization, 17 names the rf_list object, and 53 asks for a list on a visible layer.
inline constexpr Int16 kOnlyOneVisibleList = 3;
// Belongs to the List row of the library part table. Its text gives no cause, whereas the other
// eight missing-part texts add that the library may be unloaded or outdated.
inline constexpr Int16 kListPartMissing = 4;
inline constexpr Int16 kStoriesUnreadable = 5;
// Tells of a failed connection; 16 is the separate text for a current database that cannot be
// found.
inline constexpr Int16 kDatabaseUnreadable = 6;
inline constexpr Int16 kNoDefaults = 7;
inline constexpr Int16 kOnlyManuallyPlacedRebars = 8;
// The position rules depend on the kind of element: this text asks for vertical bars in columns
// and crownings, while 12 asks for horizontal bars in beams.
inline constexpr Int16 kOnlyVerticalRebars = 9;
// This text and its opposite, 13, name no kind of element, so the user learns only the position
// wanted. Exchanging the two numbers would tell the user to turn the stirrup the wrong way.
inline constexpr Int16 kStirrupNotHorizontal = 10;
// A prompt for a click and not an error, like 29 for the list object.
inline constexpr Int16 kClickToPlaceObject = 11;
inline constexpr Int16 kOnlyHorizontalRebars = 12;
inline constexpr Int16 kStirrupNotVertical = 13;
// Concerns the folder. The temporary library has its own entry, 46, whose text also tells what the
// user loses.
inline constexpr Int16 kNoTempFolder = 15;
inline constexpr Int16 kNoActualDatabase = 16;
inline constexpr Int16 kSelectOnlyOneList = 17;
// The order here is column, crowning, beam, but the names at 24 to 26 and the missing parts at 31
// to 33 go crowning, column, beam. An entry therefore cannot be computed from another group by an
// offset: 18 + 6 = 24 would lead from the column to the word for crowning.
inline constexpr Int16 kNoVisibleColumn = 18;
inline constexpr Int16 kNoVisibleCrowning = 19;
inline constexpr Int16 kNoVisibleBeam = 20;
// The limits, four rebars and one stirrup, are written into the text itself. A change to the
// limits in the selection check has to be made in both languages as well.
inline constexpr Int16 kTooFewRebarsAndStirrups = 21;
inline constexpr Int16 kCannotCreateDetail = 22;
// A bare unit without a sentence around it, as are the three lower-case element names that follow;
// they are words to be set into other text.
inline constexpr Int16 kPieces = 23;
inline constexpr Int16 kCrowningName = 24;
inline constexpr Int16 kColumnName = 25;
inline constexpr Int16 kBeamName = 26;
// Together with 60 this states the permitted length of an ID, 1 to 255 characters. An empty ID
// falls under this entry and one of 256 characters under the other.
inline constexpr Int16 kIdTooShort = 27;
// One rebar or one stirrup is enough here, in contrast to 21, which demands both.
inline constexpr Int16 kNothingSelectedToCombine = 28;
inline constexpr Int16 kClickToPlaceList = 29;
// The entries for missing parts are scattered over 4, 31 to 35, 50, 51 and 69. For this reason
// each row of the library part table carries its own number, and none is derived from the
// LibraryPart value.
inline constexpr Int16 kCrowningPartMissing = 31;
inline constexpr Int16 kColumnPartMissing = 32;
inline constexpr Int16 kBeamPartMissing = 33;
inline constexpr Int16 kRebarPartMissing = 34;
inline constexpr Int16 kStirrupPartMissing = 35;
// The text ends in a space in both languages. Since the resources are held to the exact text, the
// space cannot be trimmed in one place only.
inline constexpr Int16 kOnlySingularRebars = 36;
inline constexpr Int16 kNoPolygonalCrowningRebars = 37;
inline constexpr Int16 kOnlyVerticalConcrete = 41;
// The text covers both ways of choosing elements, the visible ones and a selection, so one entry
// serves either case.
inline constexpr Int16 kNothingListable = 42;
// LoadLibraryCommand shows this for any error of EnsureLibraryLoaded, be it a missing container
// name, a failed query of the libraries or a refused addition. The text does not tell these apart.
inline constexpr Int16 kLibraryLoadingFailed = 45;
// The one text of the catalogue with a line break, written as carriage return and line feed. Its
// second line limits the damage to the images in complex element lists.
inline constexpr Int16 kNoTempLibrary = 46;
// CheckSelectedElement reports this when the add-on's version lies outside the object's bracket.
// An object that lacks one of the two bounds gets the same message, although no number of its own
// disagrees.
inline constexpr Int16 kVersionMismatch = 49;
inline constexpr Int16 kConcretePartMissing = 50;
inline constexpr Int16 kMeshPartMissing = 51;
inline constexpr Int16 kSelectOneList = 53;
inline constexpr Int16 kInvalidRebarData = 55;
// Matches the rule of ComplexCommand::Create, which admits three kinds of member; 57 matches the
// rule of ComplexCommand::Edit, which shuts out meshes alone.
inline constexpr Int16 kComplexMembersOnly = 56;
inline constexpr Int16 kNoMeshHighlight = 57;
inline constexpr Int16 kCannotWriteFile = 58;
// The text concerns the wall's outline on the floor plan, while 65 concerns the tilt of its plane.
// A wall can fail either condition without the other.
inline constexpr Int16 kWallNotFourCornered = 59;
inline constexpr Int16 kIdTooLong = 60;
// The text for a command whose LayerUnlockGuard has set lockLost, which happens after the host has
// refused the lock twice. The layer may then be left open, and the user has to lock it by hand.
inline constexpr Int16 kLockLost = 61;
// This text and the next accept one or several elements, unlike the entries that insist on a
// single list.
inline constexpr Int16 kSelectSlabs = 62;
inline constexpr Int16 kSelectWalls = 63;
// The locked layer is offered only as a possible cause, so the entry also fits an element that
// cannot be edited for another reason.
inline constexpr Int16 kElementNotEditable = 64;
inline constexpr Int16 kWallPlaneNotVertical = 65;
inline constexpr Int16 kNeitherRebarNorMesh = 66;
inline constexpr Int16 kReinforcementMismatch = 67;
// Promises that the project is unchanged, so it fits only a failure that comes before the first
// successful write. The same holds for 71.
inline constexpr Int16 kNothingWritten = 68;
inline constexpr Int16 kSingleRebarPartMissing = 69;
// The limit is a full turn: by this text an arc of 360 degrees is already refused, while one of
// 359 degrees is not.
inline constexpr Int16 kArcNotDivisible = 70;
inline constexpr Int16 kOutOfRange = 71;

}  // namespace MessageEntry

// Entries of the other texts (ResId::kOtherTexts): the library's container name and the titles of
// the progress window's phases.
namespace OtherTextEntry {

// A file name and not a title: ContainerLocation appends it to the add-on's folder. It differs
// between the languages, so each build looks for a container of its own, and a renamed container
// file needs the resource changed with it.
inline constexpr Int16 kContainerName = 1;
inline constexpr Int16 kOptimizationTitle = 2;
inline constexpr Int16 kReadingElements = 3;
// The merging, sorting and compressing titles come twice, at 4 to 6 for individual elements and at
// 7 to 9 for complex ones. The same step lies three entries apart, for example sorting at 5 and 8.
inline constexpr Int16 kMergingIndividual = 4;
inline constexpr Int16 kSortingIndividual = 5;
inline constexpr Int16 kCompressingIndividual = 6;
inline constexpr Int16 kMergingComplex = 7;
inline constexpr Int16 kSortingComplex = 8;
inline constexpr Int16 kCompressingComplex = 9;
inline constexpr Int16 kRewritingData = 10;
// Shared by the library check and the scan for object IDs. Both use it as the window's title, and
// the scan uses it for its phase too, as does the check for up to 200 elements.
inline constexpr Int16 kPreprocessing = 11;
// An instruction to the user and no phase title, although it stands in this list and not among the
// messages.
inline constexpr Int16 kClickOntoWallSide = 12;
// CheckLibraryParts takes this as the phase title from 201 selected elements on, while the
// window's title stays at 11.
inline constexpr Int16 kThisCouldTakeAFewMinutes = 13;

}  // namespace OtherTextEntry

// Entries of the add-on's name list (ResId::kAddOnName).
namespace AddOnNameEntry {

inline constexpr Int16 kName = 1;         // also the palette's title and the name of the undo steps
inline constexpr Int16 kDescription = 2;  // the base of the description the host shows

}  // namespace AddOnNameEntry

// The list and the entry together form the key, because the numbering starts at 1 in each list: 1
// alone could mean a message, the container name or the add-on's name. The views point at string
// literals, which live as long as the program, so rows can be copied freely.
struct CatalogueEntry {
    Int16 list;
    Int16 entry;
    std::string_view english;    // the text of the English build's resources, in UTF-8
    std::string_view hungarian;  // the text of the Hungarian builds' resources, in UTF-8
};

// Every named entry of the three lists above, with the text it stands for in each language.
inline constexpr CatalogueEntry kCatalogue[] = {
    {ResId::kMessages, MessageEntry::kOptimizationFinished, "Optimalization finished!",
     "Az optimalizálás befejeződött!"},
    {ResId::kMessages, MessageEntry::kOnlyOnFloorPlanOrDetail,
     "This function is only available on floor plan or in detail window!",
     "Ez a funkció csak alaprajzon vagy részletablakban érhető el!"},
    {ResId::kMessages, MessageEntry::kOnlyOneVisibleList,
     "Only one visible (or selected) cutting list can be placed, when starting optimalization!",
     "Az optimalizálás indításakor csak egy látható (vagy kijelölt) acélkivonat lehet elhelyezve!"},
    {ResId::kMessages, MessageEntry::kListPartMissing, "Can't find 'rf_list' object!",
     "Az 'rf_list' objektum nem található!"},
    {ResId::kMessages, MessageEntry::kStoriesUnreadable, "Error while collecting story information!",
     "Hiba a szintadatok összegyűjtése közben!"},
    {ResId::kMessages, MessageEntry::kDatabaseUnreadable, "Error while connecting to database!",
     "Hiba az adatbázishoz való kapcsolódáskor!"},
    {ResId::kMessages, MessageEntry::kNoDefaults, "Error while collecting default parameters!",
     "Hiba az alapértelmezett paraméterek összegyűjtése közben!"},
    {ResId::kMessages, MessageEntry::kOnlyManuallyPlacedRebars, "Only manually placed rebar objects can be used!",
     "Csak kézzel elhelyezett betonacél objektumok használhatók!"},
    {ResId::kMessages, MessageEntry::kOnlyVerticalRebars,
     "Please, use only vertical rebars for generating columns and crownings!",
     "Oszlopok és koszorúk létrehozásához csak függőleges betonacélokat használjon!"},
    {ResId::kMessages, MessageEntry::kStirrupNotHorizontal, "Please, set the stirrup to horizontal position!",
     "Állítsa a kengyelt vízszintes helyzetbe!"},
    {ResId::kMessages, MessageEntry::kClickToPlaceObject, "Click to place the new object!",
     "Kattintson az új objektum elhelyezéséhez!"},
    {ResId::kMessages, MessageEntry::kOnlyHorizontalRebars, "Please, use only horizontal rebars for generating beams!",
     "Gerendák létrehozásához csak vízszintes betonacélokat használjon!"},
    {ResId::kMessages, MessageEntry::kStirrupNotVertical, "Please, set the stirrup to vertical position!",
     "Állítsa a kengyelt függőleges helyzetbe!"},
    {ResId::kMessages, MessageEntry::kNoTempFolder, "Temp folder can not be found!",
     "Az ideiglenes mappa nem található!"},
    {ResId::kMessages, MessageEntry::kNoActualDatabase, "Can not find the actual database!",
     "Az aktuális adatbázis nem található!"},
    {ResId::kMessages, MessageEntry::kSelectOnlyOneList, "Please, select only one list object (rf_list)!",
     "Csak egy lista objektumot (rf_list) jelöljön ki!"},
    {ResId::kMessages, MessageEntry::kNoVisibleColumn, "Cannot find column object on visible layers!",
     "A látható rétegeken nem található oszlop objektum!"},
    {ResId::kMessages, MessageEntry::kNoVisibleCrowning, "Cannot find crowning object on visible layers!",
     "A látható rétegeken nem található koszorú objektum!"},
    {ResId::kMessages, MessageEntry::kNoVisibleBeam, "Cannot find beam object on visible layers!",
     "A látható rétegeken nem található gerenda objektum!"},
    {ResId::kMessages, MessageEntry::kTooFewRebarsAndStirrups, "Select a minimum of 4 rebars and one stirrup!",
     "Jelöljön ki legalább 4 betonacélt és egy kengyelt!"},
    {ResId::kMessages, MessageEntry::kCannotCreateDetail, "Can not create detail drawing!",
     "A részletrajz nem hozható létre!"},
    {ResId::kMessages, MessageEntry::kPieces, "pcs", "db"},
    {ResId::kMessages, MessageEntry::kCrowningName, "crowning", "koszorú"},
    {ResId::kMessages, MessageEntry::kColumnName, "column", "oszlop"},
    {ResId::kMessages, MessageEntry::kBeamName, "beam", "gerenda"},
    {ResId::kMessages, MessageEntry::kIdTooShort, "ID must be at least 1 character long!",
     "Az azonosítónak legalább 1 karakter hosszúnak kell lennie!"},
    {ResId::kMessages, MessageEntry::kNothingSelectedToCombine, "Select at least 1 rebar or 1 stirrup!",
     "Jelöljön ki legalább 1 betonacélt vagy 1 kengyelt!"},
    {ResId::kMessages, MessageEntry::kClickToPlaceList, "Click to place List object!",
     "Kattintson a lista objektum elhelyezéséhez!"},
    {ResId::kMessages, MessageEntry::kCrowningPartMissing,
     "Can't find 'rf_crowning' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_crowning' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kColumnPartMissing,
     "Can't find 'rf_column' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_column' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kBeamPartMissing,
     "Can't find 'rf_beam' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_beam' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kRebarPartMissing,
     "Can't find 'rf_rebar' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_rebar' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kStirrupPartMissing,
     "Can't find 'rf_stirrup' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_stirrup' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kOnlySingularRebars,
     "Only singular Rebars can be used for creating complex elements! ",
     "Összetett elemek létrehozásához csak különálló betonacélok használhatók! "},
    {ResId::kMessages, MessageEntry::kNoPolygonalCrowningRebars,
     "Using polygonal rebars for generating crowns is not supported!",
     "Koszorúk létrehozásához a sokszögvonalú betonacélok használata nem támogatott!"},
    {ResId::kMessages, MessageEntry::kOnlyVerticalConcrete,
     "Only vertical concrete elements can be used for generating crowns!",
     "Koszorúk létrehozásához csak függőleges betonelemek használhatók!"},
    {ResId::kMessages, MessageEntry::kNothingListable, "All visible (or chosen) elements are non-listable elements!",
     "A látható (vagy kiválasztott) elemek egyike sem listázható!"},
    {ResId::kMessages, MessageEntry::kLibraryLoadingFailed, "Library loading failed!",
     "A könyvtár betöltése nem sikerült!"},
    {ResId::kMessages, MessageEntry::kNoTempLibrary,
     "Could not find the temp. library, or the library is write-protected!\r\nThe images of reinforcement elements "
     "will not be shown in complex element lists!",
     "Az ideiglenes könyvtár nem található, vagy írásvédett!\r\nA vasalási elemek képei nem jelennek meg az összetett "
     "elemek listáiban!"},
    {ResId::kMessages, MessageEntry::kVersionMismatch, "Version number of the AddOn and the Library is not the same!",
     "A bővítmény és a könyvtár verziószáma eltér!"},
    {ResId::kMessages, MessageEntry::kConcretePartMissing,
     "Can't find 'rf_concrete' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_concrete' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kMeshPartMissing,
     "Can't find 'rf_mesh' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_mesh' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kSelectOneList, "Select only one list, from a visible layer!",
     "Csak egy listát jelöljön ki, látható rétegről!"},
    {ResId::kMessages, MessageEntry::kInvalidRebarData, "Invalid rebar data!", "Érvénytelen betonacél-adatok!"},
    {ResId::kMessages, MessageEntry::kComplexMembersOnly,
     "Complex elements can only contain bars, stirrups and concrete blocks!",
     "Az összetett elemek csak betonacélokat, kengyeleket és betontesteket tartalmazhatnak!"},
    {ResId::kMessages, MessageEntry::kNoMeshHighlight, "Do not highlight any of the mesh elements!",
     "A hálóelemek közül egyet se jelöljön ki!"},
    {ResId::kMessages, MessageEntry::kCannotWriteFile, "Could not write the file!", "A fájl írása nem sikerült!"},
    {ResId::kMessages, MessageEntry::kWallNotFourCornered,
     "Error: the outline of the selected wall is not a four-cornered shape.",
     "Hiba: a kijelölt fal alaprajza nem négysarkú alakzat."},
    {ResId::kMessages, MessageEntry::kIdTooLong, "ID must be at most 255 characters long!",
     "Az azonosító legfeljebb 255 karakter hosszú lehet!"},
    {ResId::kMessages, MessageEntry::kLockLost, "A locked layer could not be locked again!",
     "Egy zárolt réteget nem sikerült újra zárolni!"},
    {ResId::kMessages, MessageEntry::kSelectSlabs, "Select slab element(s)!", "Jelöljön ki egy vagy több födémet!"},
    {ResId::kMessages, MessageEntry::kSelectWalls, "Select wall element(s)!", "Jelöljön ki egy vagy több falat!"},
    {ResId::kMessages, MessageEntry::kElementNotEditable,
     "Error: the selected element is not editable (maybe on locked layer).",
     "Hiba: a kijelölt elem nem szerkeszthető (lehet, hogy zárolt rétegen van)."},
    {ResId::kMessages, MessageEntry::kWallPlaneNotVertical, "Error: the plane of the selected wall is not vertical.",
     "Hiba: a kijelölt fal síkja nem függőleges."},
    {ResId::kMessages, MessageEntry::kNeitherRebarNorMesh,
     "Error: the selected object neither rebar nor mesh. Please try again!",
     "Hiba: a kijelölt objektum sem nem betonacél, sem nem háló. Próbálja újra!"},
    {ResId::kMessages, MessageEntry::kReinforcementMismatch,
     "Error: position of reinforcement does not match with AC element. Please try again!",
     "Hiba: a vasalás helyzete nem egyezik az AC elemével. Próbálja újra!"},
    {ResId::kMessages, MessageEntry::kNothingWritten, "The project could not be changed; nothing was written!",
     "A projektet nem sikerült módosítani; semmi sem íródott ki!"},
    {ResId::kMessages, MessageEntry::kSingleRebarPartMissing,
     "Can't find 'rf_single_rebar' object! The library is not loaded or the product library is outdated!",
     "Az 'rf_single_rebar' objektum nem található! A könyvtár nincs betöltve, vagy a termékkönyvtár elavult!"},
    {ResId::kMessages, MessageEntry::kArcNotDivisible,
     "The outline has an arc that turns a full circle or more; it cannot be reinforced!",
     "A körvonal egyik íve egy teljes kört vagy annál többet fordul; nem vasalható!"},
    {ResId::kMessages, MessageEntry::kOutOfRange,
     "The element reaches too far out to be reinforced; nothing was changed!",
     "Az elem túl messzire nyúlik ahhoz, hogy vasalni lehessen; semmi sem változott!"},
    {ResId::kOtherTexts, OtherTextEntry::kContainerName, "Quarn_Reinforcement.lcf", "Quarn_Vasalas.lcf"},
    {ResId::kOtherTexts, OtherTextEntry::kOptimizationTitle, "Optimization", "Optimalizálás"},
    {ResId::kOtherTexts, OtherTextEntry::kReadingElements, "Reading elements", "Elemek beolvasása"},
    {ResId::kOtherTexts, OtherTextEntry::kMergingIndividual, "Merging ID's (individual)",
     "Azonosítók összevonása (egyedi)"},
    {ResId::kOtherTexts, OtherTextEntry::kSortingIndividual, "Sorting (individual)", "Rendezés (egyedi)"},
    {ResId::kOtherTexts, OtherTextEntry::kCompressingIndividual, "Compressing (individual)", "Tömörítés (egyedi)"},
    {ResId::kOtherTexts, OtherTextEntry::kMergingComplex, "Merging ID's (complex)",
     "Azonosítók összevonása (összetett)"},
    {ResId::kOtherTexts, OtherTextEntry::kSortingComplex, "Sorting (complex)", "Rendezés (összetett)"},
    {ResId::kOtherTexts, OtherTextEntry::kCompressingComplex, "Compressing (complex)", "Tömörítés (összetett)"},
    {ResId::kOtherTexts, OtherTextEntry::kRewritingData, "Rewriting data", "Adatok visszaírása"},
    {ResId::kOtherTexts, OtherTextEntry::kPreprocessing, "Preprocessing", "Előfeldolgozás"},
    {ResId::kOtherTexts, OtherTextEntry::kClickOntoWallSide,
     "Click onto a side of the highlighted wall, where you want to place reinforcement.",
     "Kattintson a kiemelt fal azon oldalára, ahová a vasalást el szeretné helyezni."},
    {ResId::kOtherTexts, OtherTextEntry::kThisCouldTakeAFewMinutes, "This could take a few minutes...",
     "Ez eltarthat néhány percig..."},
    {ResId::kAddOnName, AddOnNameEntry::kName, "[quarn] Reinforcement", "[quarn] Vasalás"},
    {ResId::kAddOnName, AddOnNameEntry::kDescription, "[quarn] Reinforcement for ArchiCAD", "[quarn] Vasalás"},
};

// Runs during compilation, so a number given twice within a list stops the build. It sees the rows
// of the table only: a constant without a row goes unnoticed here. Equal texts are allowed, and
// the Hungarian name and description are in fact the same.
static_assert(
    [] {
        // Compares each row with the whole table. The address test skips a row's comparison with
        // itself, which would otherwise fail at once. With 75 rows this makes 5625 steps, each
        // pair being met twice.
        for (const CatalogueEntry& a : kCatalogue)
            for (const CatalogueEntry& b : kCatalogue)
                if (&a != &b && a.list == b.list && a.entry == b.entry)
                    return false;
        return true;
    }(),
    "two names for one entry");
