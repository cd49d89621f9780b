/*
 * Checks the rules that decide which mono controls show, which section a group belongs to, and how
 * layer menu entries are numbered and read back. The functions take plain values and return their
 * answer, so no fixture or window is needed.
 */
#include <gtest/gtest.h>

#include "VisibilityText.h"

#include <QStringList>

#include "program/ProgramCommonWindowRules.h"

using namespace ProgramCommonWindowRules;

// Mono off hides all five mono controls whatever the portamento; mono on shows legato, portamento
// and the crossfade, and portamento decides its rate and attack.
TEST(ProgramCommonWindowRules, MonoAndPortamentoRules)
{
    struct Case
    {
        int parameter;
        qint64 mono, porta;
        const char *calls;
    };
    // Plus shows a control and minus hides it, and the order counts because the whole text is
    // compared. Changing 104 touches only 105 and 38, and shows them only when mono is on as well;
    // changing 103 affects nothing else.
    const Case cases[] = {
        { 102, 0, 0, "-103 -104 -105 -199 -38" },
        { 102, 0, 1, "-103 -104 -105 -199 -38" },
        { 102, 1, 0, "+103 +104 +199 -105 -38" },
        { 102, 1, 1, "+103 +104 +199 +105 +38" },
        { 104, 1, 1, "+105 +38" },
        { 104, 1, 0, "-105 -38" },
        { 104, 0, 1, "-105 -38" },
        { 103, 1, 1, "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " mono " << c.mono << " porta " << c.porta);
        EXPECT_EQ(VisibilityText(MonoRule(c.parameter, c.mono, c.porta)), QString::fromLatin1(c.calls));
    }
}

TEST(ProgramCommonWindowRules, SectionsByGroup)
{
    for (int g : { 100, 102, 104, 110, 112, 200 })
        EXPECT_EQ(SectionOf(g), Section::Common) << g;
    EXPECT_EQ(SectionOf(122), Section::FX);
    for (int g : { 101, 111, 113, 114, 117 })
        EXPECT_EQ(SectionOf(g), Section::None) << g;
    // Both groups belong to the Common section, so the section alone does not decide whether
    // visibility is redrawn.
    EXPECT_TRUE(SectionRedrawsVisibility(110));
    EXPECT_FALSE(SectionRedrawsVisibility(102));
}

// Four layers give four entries numbered from 1 with codes 100-103; only 100-132 name a layer.
TEST(ProgramCommonWindowRules, LayerListsAndChoices)
{
    const auto entries = LayerEntries(QStringLiteral("Remove "), { "Grand", "Strings", "Pad", "Bass" });
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "Remove 1 Grand");
    EXPECT_EQ(entries[3].text, "Remove 4 Bass");
    EXPECT_EQ(entries[0].code, 100);
    EXPECT_EQ(entries[3].code, 103);
    EXPECT_EQ(LayerEntries(QStringLiteral("Duplicate "), { "Grand" })[0].text, "Duplicate 1 Grand");
    // Codes are 100 plus the layer counted from 0, while the text counts from 1: "4 Bass" has code
    // 103, which is layer 3.
    EXPECT_EQ(ChosenLayer(100), 0);
    EXPECT_EQ(ChosenLayer(132), 32);
    // An empty result is needed for "no layer", since 0 is itself a valid layer.
    EXPECT_FALSE(ChosenLayer(0).has_value());
    EXPECT_FALSE(ChosenLayer(99).has_value());
    EXPECT_FALSE(ChosenLayer(133).has_value());
}
