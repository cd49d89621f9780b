#include <gtest/gtest.h>

#include "params/ParamDomain.h"

namespace {

struct StepCase
{
    int domain, textKind, number, block, lookKind;
    ParamStep step;
};

// What a step of a drawn control does is the domain's: the gaps of the layer and common
// vocabularies, the organ's remapped sources, the algorithm and the lookless layer controls.
TEST(ParamInput, EachDomainSaysWhatAStepDoes)
{
    ParamDomain::Reset();
    const StepCase cases[] = {
        { 709, 0, 9, 0, 3, ParamStep::SkipUnnamed },
        { 709, 0, 115, 0, 3, ParamStep::SkipUnnamed },
        { 709, 0, 124, 0, 3, ParamStep::Report },
        { 709, 0, 300, 0, 0, ParamStep::Hold },
        { 709, 0, 20, 0, -1, ParamStep::Hold },
        { 709, 5, 2 * 100 + 400 + 6, 2, 3, ParamStep::SkipUnnamed },
        { 709, 5, 2 * 100 + 400 + 5, 2, 3, ParamStep::Report },
        { 709, 2, 9, 0, 3, ParamStep::Report },
        { 701, 1, 90, 0, 0, ParamStep::SkipUnnamed },
        { 701, 0, 90, 0, 0, ParamStep::Report },
        { 707, 0, 104, 0, 0, ParamStep::OrganRemap },
        { 707, 1, 104, 0, 0, ParamStep::Report },
        { 713, 0, 9, 0, -1, ParamStep::Report },
        { 711, 0, 9, 0, 0, ParamStep::Report },
        { 705, 0, 9, 0, 0, ParamStep::Report },
    };
    for (const StepCase &c : cases) {
        const ParamDomain *domain = ParamDomain::Find(c.domain);
        ASSERT_NE(domain, nullptr) << c.domain;
        EXPECT_EQ(domain->Stepping(c.textKind, c.number, c.block, c.lookKind), c.step)
            << c.domain << " kind " << c.textKind << " #" << c.number;
    }
}

struct MenuCase
{
    int domain, group, number;
    ParamMenu menu;
    ParamLayout layout;
};

TEST(ParamInput, EachDomainSaysWhatAClickOpensAndHowItsControlsLayOut)
{
    ParamDomain::Reset();
    const MenuCase cases[] = {
        { 709, 363, 277, ParamMenu::FXChooser, ParamLayout::WithoutArrow },
        { 709, 363, 276, ParamMenu::AtPage, ParamLayout::WithoutArrow },
        { 713, 43, 93, ParamMenu::ZoneProgramChooser, ParamLayout::WithArrow },
        { 713, 42, 93, ParamMenu::AtPage, ParamLayout::WithArrow },
        { 705, 0, 1, ParamMenu::AtChainBox, ParamLayout::Own },
        { 703, 7, 1, ParamMenu::AtNoContext, ParamLayout::WithoutArrow },
        { 701, 363, 277, ParamMenu::AtPage, ParamLayout::WithArrow },
        { 707, 0, 1, ParamMenu::AtPage, ParamLayout::WithoutArrow },
        { 711, 43, 93, ParamMenu::AtPage, ParamLayout::WithArrow },
    };
    for (const MenuCase &c : cases) {
        const ParamDomain *domain = ParamDomain::Find(c.domain);
        ASSERT_NE(domain, nullptr) << c.domain;
        EXPECT_EQ(domain->Menu(c.group, c.number), c.menu) << c.domain << " #" << c.number;
        EXPECT_EQ(domain->Layout(), c.layout) << c.domain;
    }
}

struct NamesCase
{
    int domain, textKind;
    ParamNames::Kind kind;
    int namingDomain;
};

// The common controls name both their vocabularies by the common one; elsewhere the value-text
// kind picks the layer or the common vocabulary.
TEST(ParamInput, EachDomainSaysWhoseVocabularyNamesAValue)
{
    ParamDomain::Reset();
    using K = ParamNames::Kind;
    const NamesCase cases[] = {
        { 701, 0, K::Vocabulary, 701 },
        { 701, 1, K::Vocabulary, 701 },
        { 701, 5, K::Vocabulary, 709 },
        { 701, -1, K::Number, 0 },
        { 709, 0, K::Vocabulary, 709 },
        { 709, 5, K::Vocabulary, 709 },
        { 709, 1, K::Vocabulary, 701 },
        { 709, 2, K::Nothing, 0 },
    };
    for (const NamesCase &c : cases) {
        const ParamNames names = ParamDomain::Find(c.domain)->Names(c.textKind);
        EXPECT_EQ(names.kind, c.kind) << c.domain << " kind " << c.textKind;
        if (c.kind == K::Vocabulary) {
            EXPECT_EQ(names.domain, c.namingDomain) << c.domain << " kind " << c.textKind;
        }
    }
}

}  // namespace
