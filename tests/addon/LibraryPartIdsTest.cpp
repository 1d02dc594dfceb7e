/*
 * Checks two lookup tables. The first ties nine library parts to their names and ids and is
 * compared with the container shipped for each build, so a part renamed or given another main GUID
 * on one side only is noticed. The second gives each complex element kind its part, its word in
 * the messages and its cutting list type.
 */
#include <gtest/gtest.h>

#include "Model/LibraryContainer.hpp"
#include "Model/Project.hpp"
#include "ObjectLibrary.hpp"
#include "frame/LibraryPartIds.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/ComplexElementKind.hpp"

namespace {

// The table finds, by its search strings, the part of each name in every shipped library.
TEST(LibraryPartIds, FindEachPartOfTheShippedLibrariesByItsSearchString)
{
    ASSERT_EQ(LibraryPartIds().size(), 9u);
    for (const Tests::Build build : Tests::kAllBuilds) {
        Model::Project project;
        project.libraries.push_back(Model::LoadLibraryContainer(Tests::ShippedContainer(build)));
        for (const LibraryPartId& id : LibraryPartIds()) {
            // Compares addresses, so the lookup has to return the table's own row. Two rows for
            // the same part would fail here, as the lookup can return only one of them.
            EXPECT_EQ(&LibraryPartIdOf(id.part), &id);
            const Model::LibraryPart* part = project.LibraryPartAt(project.SearchLibraryPart(SearchString(id)));
            // Stops the test before a part that was not found is dereferenced.
            ASSERT_NE(part, nullptr) << id.name << " in " << Tests::BuildName(build);
            EXPECT_EQ(part->name, id.name);
            EXPECT_TRUE(HasMainGuid(part->uniqueId, id)) << id.name;
        }
    }
}

TEST(LibraryPartIds, RecogniseAPartByTheFirst38CharactersOfAUniqueId)
{
    const LibraryPartId& list = LibraryPartIdOf(LibraryPart::List);
    // The 38 characters are the main GUID and its braces. What follows may differ or be absent.
    // Lower-case letters do not match, and neither does an id one digit short, the id of another
    // part or an empty one.
    const struct {
        const char* uniqueId;
        bool matches;
    } cases[] = {
        {"{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}-{A9E4C630-7B1F-4A28-8C5D-9B20C0DE0206}", true},
        {"{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}-{00000000-0000-0000-0000-000000000000}", true},
        {"{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE5}", true},
        {"{434fa5a5-73ee-ea48-86f8-0c2c74f2aee5}-{A9E4C630-7B1F-4A28-8C5D-9B20C0DE0206}", false},
        {"{434FA5A5-73EE-EA48-86F8-0C2C74F2AEE}", false},
        {"{892B34DB-1939-48A5-B768-F748511F4F44}-{3C9E0A41-7D2B-4E18-A5F6-1B20C0DE0206}", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasMainGuid(c.uniqueId, list), c.matches) << c.uniqueId;
}

TEST(ComplexElementKind, NamesItsPartItsWordAndItsCuttingListType)
{
    const struct {
        ComplexElementKind kind;
        LibraryPart part;
        const char* word;
        double cuttingListType;
    } cases[] = {
        {ComplexElementKind::Crowning, LibraryPart::Crowning, "crowning", 11.0},
        {ComplexElementKind::Beam, LibraryPart::Beam, "beam", 12.0},
        {ComplexElementKind::Column, LibraryPart::Column, "column", 13.0},
    };
    for (const auto& c : cases) {
        const auto traits = TraitsOf(c.kind);
        // Has to stop the test on failure, because reading through an empty optional is undefined.
        ASSERT_TRUE(traits) << c.word;
        EXPECT_EQ(traits->part, c.part);
        EXPECT_STREQ(GetResString(ResId::kMessages, traits->kindWord), c.word);
        EXPECT_EQ(traits->cuttingListType, c.cuttingListType);
    }
    EXPECT_FALSE(TraitsOf(ComplexElementKind::None));
    // An enum class can hold a number that none of its names stands for. Such a value must give no
    // traits, just like None.
    EXPECT_FALSE(TraitsOf(static_cast<ComplexElementKind>(7)));
}

}  // namespace
