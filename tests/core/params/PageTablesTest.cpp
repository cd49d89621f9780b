/*
 * Checks the constant tables that describe the editor's parameters and pages. A ParamDomain owns
 * tables of definitions, and a ParamPage places some of those parameters by number, either from
 * its own domain or from one the placement names. The tests walk through the domains and pages and
 * check that numbers resolve, that addresses do not collide and that rectangles fit. A failure
 * therefore points to a table row, which the nested traces name by domain or page and by number.
 */
#include "fx/FXLFODefinitions.h"
#include "fx/FXModDefinitions.h"
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "algorithm/AlgPageDefinitions.h"
#include "fx/FXFunctionDefinitions.h"
#include "fx/FXRackDefinitions.h"
#include "master/MasterDefinitions.h"
#include "master/MasterRoutingDefinitions.h"
#include "params/ParamDomain.h"
#include "program/OrganDefinitions.h"
#include "program/ProgramCommonDefinitions.h"
#include "setup/SetupDefinitions.h"

namespace {

// Every page table of the editor, with its domain.
std::vector<ParamPage> allPages()
{
    std::vector<ParamPage> pages(
        std::begin(New_ProgramModule::kCommonPages), std::end(New_ProgramModule::kCommonPages));
    pages.insert(
        pages.end(), std::begin(New_SetupModule::kSetupPages), std::end(New_SetupModule::kSetupPages));
    pages.insert(
        pages.end(), std::begin(New_ProgramModule::kOrganPages), std::end(New_ProgramModule::kOrganPages));
    pages.push_back(New_FXModule::kRackPageDef);
    pages.push_back(New_FXModule::kFXFunctionsPageDef);
    pages.push_back(New_FXModule::kFXLFOPageDef);
    pages.push_back(New_FXModule::kFXModPageDef);
    for (const ParamPage &page : { New_MasterModule::kMasterMidiPage, New_MasterModule::kMasterTablePage,
             New_MasterModule::kMasterEQPage, New_MasterModule::kMasterCompPage, New_MasterModule::kMasterEQBarPage,
             New_MasterModule::kMasterFXAllocPage, New_MasterModule::kMasterAFXPage })
        pages.push_back(page);
    for (const ParamPage &page : { New_SetupModule::kSetupEQPage, New_SetupModule::kSetupCompPage,
             New_SetupModule::kSetupEQBarPage, New_SetupModule::kSetupFXAllocPage, New_SetupModule::kSetupAFXPage })
        pages.push_back(page);
    pages.push_back(AlgPages::kDspControlPageDef);
    pages.push_back(AlgPages::kFunctionsLayerPageDef);
    pages.push_back(AlgPages::kFunctionsGlobalsPageDef);
    return pages;
}

}  // namespace

// Over every definition table of every domain: one row per number, sane ranges, and no two
// parameters at one message address but the pairs the instrument shares.
TEST(PageTables, DefinitionsAreUniqueSaneAndAddressedOnce)
{
    // Pairs of numbers that may share an address, keyed by domain code. Only 713 has an entry, so
    // in any other domain a shared address fails.
    std::map<int, std::vector<std::array<int, 2>>> shared;
    for (const auto &pair : New_SetupModule::kSetupSharedAddresses)
        shared[713].push_back({ pair[0], pair[1] });
    for (ParamDomain *domain : ParamDomain::All()) {
        SCOPED_TRACE(domain->name());
        // Both containers live outside the loop over the tables, so a number or address repeated
        // in another table of the same domain is caught too.
        std::set<int> numbers;
        std::map<std::array<int, 3>, int> addresses;
        for (std::span<const ParamDef> table : domain->tables())
            for (const ParamDef &row : table) {
                SCOPED_TRACE(row.number);
                EXPECT_TRUE(numbers.insert(row.number).second) << "defined twice";
                EXPECT_LE(row.min, row.max);
                EXPECT_GE(row.number, 0);
                ASSERT_NE(row.caption, nullptr);
                // The lookup has to return this very row, not an equal one. With a number defined
                // twice, at least one of the two rows would fail here.
                EXPECT_EQ(domain->Definition(row.number), &row);
                // Rows without an address take no part in the collision check, otherwise they
                // would all seem to share one.
                if (!row.address.isSet())
                    continue;
                // emplace keeps the number that came first. Any later row with the same address is
                // compared with that one, not with the row just before it.
                const auto [it, fresh] = addresses.emplace(
                    std::array { row.address.seg, row.address.ins, row.address.pag }, row.number);
                if (fresh)
                    continue;
                bool allowed = false;
                if (const auto pairs = shared.find(domain->code()); pairs != shared.end())
                    for (const auto &pair : pairs->second)
                        allowed = allowed || (pair[0] == it->second && pair[1] == row.number);
                EXPECT_TRUE(allowed) << row.number << " shares the address of " << it->second;
            }
    }
}

// Every placement names a parameter its domain defines, once per page, inside a sane rectangle.
TEST(PageTables, PlacementsNameDefinedParameters)
{
    for (const ParamPage &page : allPages()) {
        SCOPED_TRACE(page.name);
        std::set<int> seen;
        for (const ParamPlace &place : page.places) {
            SCOPED_TRACE(place.number);
            // A domain of 0 in a placement means the page's own domain; any other value borrows a
            // parameter from that domain.
            const ParamDomain *domain = ParamDomain::Find(place.domain ? place.domain : page.domain);
            // This has to stop the test, because the next line uses the pointer.
            ASSERT_NE(domain, nullptr);
            EXPECT_NE(domain->Definition(place.number), nullptr);
            // Only the number is recorded, so a page may not place the same number twice even if
            // the two come from different domains.
            EXPECT_TRUE(seen.insert(place.number).second) << "placed twice";
            EXPECT_GT(place.width, 0);
            EXPECT_GT(place.height, 0);
            // A control drawn on the page lies inside it; hidden ones may wait outside. The EQ
            // bars' controls start 3 down in a strip 21 (setup) or 22 (master) high: their
            // lowest rows are cut off.
            const std::string name = page.name;
            const int below = name == "CMN_STPeqBarCon" ? 3 : name == "CMN_MSTeqBarCon" ? 2 : 0;
            if (place.visible) {
                EXPECT_LE(place.left + place.width, page.width);
                // The overhang is pinned exactly, not just allowed: 21 + 3 and 22 + 2 both put the
                // lower edge at 24. A changed strip height or control position shows up here. The
                // width gets no such exception.
                if (below > 0)
                    EXPECT_EQ(place.top + place.height, page.height + below);
                else
                    EXPECT_LE(place.top + place.height, page.height);
            }
        }
    }
}

// The setup sender's lookup: a number with an address finds its row, any other finds none.
TEST(PageTables, SetupAddressLookup)
{
    struct Case
    {
        int number;
        int seg, ins, pag;
    };
    // Parameter 2 has the address 0, 0, 0 and must still be found, so zeros alone do not mean that
    // an address is absent.
    const Case cases[] = { { 2, 0, 0, 0 }, { 31, 1, 0, 0 }, { 40, 0, 0, 36 }, { 93, 0, 0, 14 },
        { 96, 0, 0, 35 }, { 292, 6, 0, 14 } };
    for (const Case &c : cases) {
        const ParamDef *def = New_SetupModule::AddressedDefinition(c.number);
        ASSERT_NE(def, nullptr) << c.number;
        EXPECT_EQ(def->address, (ParamAddress { c.seg, c.ins, c.pag })) << c.number;
    }
    // The numbers cover a negative one, zero, several within the range of valid numbers and one
    // far above it. The caller gets a null pointer for each and must be ready for it.
    for (int none : { -1, 0, 1, 10, 250, 255, 4000 })
        EXPECT_EQ(New_SetupModule::AddressedDefinition(none), nullptr) << none;
}
