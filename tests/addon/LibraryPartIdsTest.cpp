#include <gtest/gtest.h>

#include "frame/LibraryPartIds.hpp"
#include "frame/ResString.hpp"
#include "frame/ResourceIds.hpp"
#include "listing/ComplexElementKind.hpp"

namespace {

TEST(LibraryPartIds, SearchEachPartByItsMainGuidWithAZeroRevision)
{
    ASSERT_EQ(LibraryPartIds().size(), 9u);
    for (const LibraryPartId& id : LibraryPartIds()) {
        const std::string searched = SearchString(id);
        EXPECT_EQ(searched, std::string(id.mainGuid) + "-{00000000-0000-0000-0000-000000000000}") << id.name;
        EXPECT_EQ(std::string(id.mainGuid).size(), 38u) << id.name;
        EXPECT_EQ(&LibraryPartIdOf(id.part), &id);
    }
    EXPECT_EQ(SearchString(LibraryPartIdOf(LibraryPart::Rebar)),
              "{892B34DB-1939-48A5-B768-F748511F4F44}-{00000000-0000-0000-0000-000000000000}");
}

TEST(LibraryPartIds, RecogniseAPartByTheFirst38CharactersOfAUniqueId)
{
    const LibraryPartId& list = LibraryPartIdOf(LibraryPart::List);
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
        ASSERT_TRUE(traits) << c.word;
        EXPECT_EQ(traits->part, c.part);
        EXPECT_STREQ(GetResString(ResId::kMessages, traits->kindWord), c.word);
        EXPECT_EQ(traits->cuttingListType, c.cuttingListType);
    }
    EXPECT_FALSE(TraitsOf(ComplexElementKind::None));
    EXPECT_FALSE(TraitsOf(static_cast<ComplexElementKind>(7)));
}

}  // namespace
