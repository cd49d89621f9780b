#include <gtest/gtest.h>

#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "core/model/FXChainFixtures.h"
#include "core/model/FXChainTestBase.h"
#include "fx/FXC_Sort_Module.h"
#include "model/Loader_declar.h"

using namespace FXChainFixtures;

namespace {

// The self-made FX algorithm name data gives algorithm 301 + n the n-th code of the type table.
int algorithmOf(const char *code)
{
    static const char *const kCodes[] = { "Rvrb", "CRvb", "CDRv", "GRvb", "Dly ", "DlyR", "Chor", "Flng",
        "FDly", "Phsr", "Cmpr", "Dist", "Trem", "Pan ", "Qrna", "Qrnb", "EQ  ", "Enhc", "Filt", "Stim",
        "RMod", "Freq", "PLFO", "GLvb", "Lvrb", "Ster", "CDly", "PchC", "CmpX", "FRvb", "Pchr", "Guit",
        "DstC", "RvCm", "Shpr", "Kaos", "PchF", "Qrn ", "Rvr ", "QntA", "Expd", "FDRv", "FShp" };
    for (int n = 0; n < int(std::size(kCodes)); ++n)
        if (QByteArray(code) == kCodes[n])
            return 301 + n;
    return 5;  // an algorithm whose code reads as a number: no category
}

QByteArray chainOf(std::initializer_list<const char *> codes)
{
    QList<Box> boxes;
    for (const char *code : codes)
        boxes.append(Box { .presetId = 1, .algorithm = algorithmOf(code), .words = { 1, 2 } });
    return image("Chain", boxes);
}

class FXChainSorting : public FXChainTestBase
{
protected:
    void SetUp() override
    {
        FXChainTestBase::SetUp();
        FXC_Sort_Module::Reset();
    }
    void TearDown() override
    {
        FXC_Sort_Module::Reset();
        FXChainTestBase::TearDown();
    }
    void put(int id, const QByteArray &img) { store().FXXChain(id).CopyFrom(img); }
    QList<qint64> category(const char *name)
    {
        return FXC_Sort_Module::Get_FXBoxType(QLatin1String(name)).value_or(QList<qint64> { -1 });
    }
};

}  // namespace

// Every chain stands in a category once per box whose type code feeds it; codes that feed none
// add nothing, and no code feeds Echo or Drums.
TEST_F(FXChainSorting, ChainsStandOncePerBoxOfTheCategory)
{
    put(10, chainOf({ "CRvb", "Rvrb" }));
    put(11, chainOf({ "Stim", "Shpr", "QntA", "Expd", "Xxxx" }));
    put(12, chainOf({ "DstC" }));
    put(6900, chainOf({ "Rvrb" }));  // beyond the program range of chain IDs
    put(0, chainOf({ "Rvrb" }));  // never visited
    EXPECT_EQ(category("Reverb"), (QList<qint64> { 10, 10, 6900 }));
    EXPECT_EQ(category("Chorus"), (QList<qint64> { 10, 12 }));
    EXPECT_EQ(category("Distortion"), (QList<qint64> { 12 }));
    EXPECT_TRUE(category("Echo").isEmpty());
    EXPECT_TRUE(category("Drums").isEmpty());
    for (int n = 1; n <= FXC_Sort_Module::kCategories; ++n) {
        const QList<qint64> ids = category(FXC_Sort_Module::GetFXCatName(n).toLatin1().constData());
        EXPECT_FALSE(ids.contains(11)) << n;
        EXPECT_FALSE(ids.contains(0)) << n;
    }
    // Only the 17 names have a list.
    EXPECT_FALSE(FXC_Sort_Module::Get_FXBoxType(QString()));
    EXPECT_FALSE(FXC_Sort_Module::Get_FXBoxType(QStringLiteral("Reverbs")));
    EXPECT_TRUE(FXC_Sort_Module::GetFXCatName(0).isEmpty());
    EXPECT_EQ(FXC_Sort_Module::GetFXCatName(17), QStringLiteral("EQ"));
}

// The whole type table, row by row: the categories a box of each code lands in. The short codes
// are written blank-padded to four, as the name data writes them.
TEST_F(FXChainSorting, TypeTableFeedsTheNamedCategories)
{
    struct Case
    {
        const char *code;
        QStringList categories;
    };
    const Case cases[] = {
        { "Dly ", { "Delay" } },
        { "Pan ", { "Panner" } },
        { "Qrn ", { "Organ" } },
        { "Rvr ", { "Reverb" } },
        { "EQ  ", { "EQ" } },
        { "DlyR", { "Reverb", "Delay" } },
        { "PchC", { "Pitcher", "Chorus" } },
        { "RvCm", { "Reverb", "Compressor" } },
        { "FShp", { "Flanger" } },
        { "Trem", { "Tremolo" } },
        { "Enhc", { "Enhancer" } },
        { "Filt", { "Filter" } },
        { "Guit", { "Guitar" } },
        { "Kaos", { "Distortion" } },
        { "PLFO", { "Phaser" } },
    };
    int id = 100;
    for (const Case &c : cases)
        put(id++, chainOf({ c.code }));
    id = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        for (int n = 1; n <= FXC_Sort_Module::kCategories; ++n) {
            const QString name = FXC_Sort_Module::GetFXCatName(n);
            EXPECT_EQ(category(name.toLatin1().constData()).contains(id), c.categories.contains(name))
                << name.toStdString();
        }
        ++id;
    }
}

// A chain of 16 boxes is read through its last box; one that declares more is left out. A box
// that cannot be read is passed over: the chain stands in the lists of its readable boxes, with a
// line in the log, and the chains after it are still sorted.
TEST_F(FXChainSorting, UnreadableChainsAreSkippedNotFatal)
{
    std::initializer_list<const char *> full = { "Chor", "Chor", "Chor", "Chor", "Chor", "Chor", "Chor",
        "Chor", "Chor", "Chor", "Chor", "Chor", "Chor", "Chor", "Chor", "Rvrb" };
    put(20, chainOf(full));
    QByteArray seventeen = chainOf(full);
    seventeen[20 + 2 + 199] = char(17);
    put(21, seventeen);
    // Boxes of two words take 12 bytes behind the 200-byte base: the second box is cut off.
    put(22, chainOf({ "Rvrb", "Rvrb" }).left(20 + 2 + 200 + 12 + 6));
    put(23, chainOf({ "Rvrb" }));
    Diagnostics::clear();
    EXPECT_EQ(category("Reverb"), (QList<qint64> { 20, 22, 23 }));
    EXPECT_EQ(category("Chorus").count(20), 15);
    const QString told = QStringLiteral("FX chain 22 declares 2 boxes, 1 of them readable");
    EXPECT_EQ(Diagnostics::lines().filter(told).size(), 1);
}

// Callers get copies, and the lists are built once per run: a chain stored, received or deleted
// after the first request is not reflected in them.
TEST_F(FXChainSorting, ListsAreCopiesBuiltOncePerRun)
{
    // The first request builds every list, even one for a name that has none.
    put(29, chainOf({ "Flng" }));
    EXPECT_FALSE(FXC_Sort_Module::Get_FXBoxType(QStringLiteral("Flangers")));
    EXPECT_TRUE(FXC_Sort_Module::U__sorted);
    put(29, chainOf({ "Chor" }));
    EXPECT_EQ(category("Flanger"), (QList<qint64> { 29 }));
    FXC_Sort_Module::Reset();
    store().FXXChain(29).Constructor();

    put(30, chainOf({ "Flng" }));
    QList<qint64> mine = category("Flanger");
    mine.append(999);
    EXPECT_EQ(category("Flanger"), (QList<qint64> { 30 }));
    EXPECT_TRUE(FXC_Sort_Module::U__sorted);

    put(31, chainOf({ "Flng" }));
    emit NOTIFY().storeObjectChanged(156, 31);
    EXPECT_EQ(category("Flanger"), (QList<qint64> { 30 }));

    store().FXXChain(30).Constructor();
    emit NOTIFY().storeObjectsChanged(156, 30, 30);
    emit NOTIFY().storeKindReloaded(156);
    EXPECT_EQ(category("Flanger"), (QList<qint64> { 30 }));
    EXPECT_TRUE(FXC_Sort_Module::U__sorted);
}
