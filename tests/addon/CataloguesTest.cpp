/*
 * Checks the add-on's two tables of names against what is shipped with it: the message catalogue
 * against the string resources of each build, and the parameter names against the library
 * containers. The first test works in both directions, from catalogue to resources and back, so
 * that neither side can hold an entry the other lacks. Failures name the build or the container.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Deliverables.hpp"
#include "GS/UniString.hpp"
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

bool IsNamed(Int16 list, Int16 entry)
{
    return std::ranges::any_of(kCatalogue,
                               [&](const CatalogueEntry& named) { return named.list == list && named.entry == entry; });
}

// Every build but English22 is taken as Hungarian, so a build in a third language needs its own
// case here.
std::string_view TextFor(Build build, const CatalogueEntry& named)
{
    return build == Build::English22 ? named.english : named.hungarian;
}

// In the resources of every build, each entry the catalogue names holds the catalogue's text in the
// build's language, and each text of a catalogued list is named: a renumbered, emptied, swapped or
// reworded entry, or an unnamed one, fails here.
TEST(Catalogues, HoldTheTextOfEveryEntryAndNameEveryTextOfTheirListsInEveryBuild)
{
    // A set, so that a list with many named entries is walked only once per build.
    std::set<Int16> lists;
    for (const CatalogueEntry& named : kCatalogue)
        lists.insert(named.list);
    for (const Build build : Tests::kAllBuilds) {
        Host::Application host;
        ASSERT_TRUE(host.Connect(std::make_unique<Host::AddOnLibrary>(Tests::DeliverablePath(build))));
        const Host::ResourceSet& resources = Host::ResourcesOf(host.AddOn().resources);
        for (const CatalogueEntry& named : kCatalogue) {
            const std::u16string* text = resources.String(named.list, named.entry);
            // An assertion that ends the test, because the pointer is dereferenced right after it.
            ASSERT_NE(text, nullptr) << Tests::BuildName(build) << " lacks list " << named.list << ", entry "
                                     << named.entry;
            EXPECT_EQ(GS::UniString(*text).ToUtf8(), TextFor(build, named))
                << Tests::BuildName(build) << ", list " << named.list << ", entry " << named.entry;
        }
        for (const Int16 list : lists) {
            const std::vector<std::u16string> texts = resources.List(list);
            // Entries count from 1 and the vector from 0, so entry 1 is texts[0]. Equality checks
            // both ways at once: a text without a name fails, and so does a name whose text is
            // empty.
            for (Int16 entry = 1; entry <= static_cast<Int16>(texts.size()); ++entry)
                EXPECT_EQ(IsNamed(list, entry), !texts[entry - 1].empty())
                    << Tests::BuildName(build) << ", list " << list << ", entry " << entry;
        }
    }
}

TEST(Catalogues, EveryParameterNameIsDeclaredByAPartOfEveryContainer)
{
    for (const Build build : {Build::English22, Build::Hungarian21}) {
        const Model::Library library = Model::LoadLibraryContainer(Tests::ShippedContainer(build));
        for (const std::string_view name : ParameterName::kAllNames) {
            // One part that declares the name is enough for a container; after the first match, ||
            // skips the remaining searches.
            bool declared = false;
            for (const Model::LibraryPart& part : library.parts)
                declared = declared || Model::FindParameter(part.parameters, name) != nullptr;
            EXPECT_TRUE(declared) << Tests::ShippedContainer(build).filename() << " declares no " << name;
        }
    }
}

}  // namespace
