/*
 * Checks the model behind a two-sided copy view, one side listing the instrument's objects and the
 * other those of a library image the model owns. Each test first fixes the model's kind with
 * InitializeLib, which also creates that image. The tests then fill objects by ID and compare the
 * lists, cell captions and hover text, along with the mode and selection that each call leaves in
 * the model.
 */
#include <gtest/gtest.h>

#include "librarian/LibControlModel.h"
#include "model/VyxClass.h"

namespace {

// Builds an object image whose first 20 bytes are the name padded with zeros and whose remainder
// is 0x01 filler. A name over 20 bytes would not be cut, so the image would grow past the size
// asked for.
QByteArray named(const QByteArray &name, int size = 60)
{
    return name.leftJustified(20, '\0') + QByteArray(size - 20, '\x01');
}

TEST(LibControlModel, KindIsSetOnceFromItsTableRow)
{
    struct Case
    {
        qint64 kind;
        const char *typeName;
        qint64 typeOfFile;
        const char *bank;
    };
    // Spaces inside a type name survive into the bank caption: "Intonation Table " brings its own
    // trailing space, so two stand before "Bank". An empty name likewise leaves two.
    const Case cases[] = {
        { 133, "Key Maps", 17, "VyxK Key Maps Bank" },
        { 112, " Songs and Riffs", 21, "VyxK  Songs and Riffs Bank" },
        { 103, "Intonation Table ", 18, "VyxK Intonation Table  Bank" },
        { 151, "", 0, "VyxK  Bank" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        LibControlModel m;
        EXPECT_TRUE(m.InitializeLib(c.kind));
        EXPECT_EQ(m.TypeObj, c.kind);
        EXPECT_EQ(m.TypeName, QString::fromLatin1(c.typeName));
        EXPECT_EQ(m.TypeOfFile, c.typeOfFile);
        EXPECT_EQ(m.BankCaption(), QString::fromLatin1(c.bank));
        ASSERT_TRUE(m.LIBOBJ);
        EXPECT_TRUE(m.LIBOBJ->KeyMap(1).DATA.isEmpty());
        // A second call changes nothing, whatever the kind.
        VyxClass *image = m.LIBOBJ.get();
        EXPECT_FALSE(m.InitializeLib(156));
        EXPECT_EQ(m.TypeObj, c.kind);
        // The same pointer shows that the refused call did not replace the image, which would have
        // dropped objects already loaded into it.
        EXPECT_EQ(m.LIBOBJ.get(), image);
    }
}

// Every kind lists IDs 1 to 2560 and the all mode shows 2560 rows, also where the store holds
// more IDs (key maps to 5120, FX chains to 7000).
TEST(LibControlModel, ShowModesCycleOverTheIdsOneTo2560)
{
    VyxClass store;
    store.KeyMap(40).CopyFrom(named("beta"));
    store.KeyMap(7).CopyFrom(named("Alpha"));
    store.KeyMap(2560).CopyFrom(named("Last"));
    store.KeyMap(2561).CopyFrom(named("Past"));
    store.KeyMap(5120).CopyFrom(named("Zed"));
    store.KeyMap(9).CopyFrom(QByteArray("\x01", 1));  // one byte: listed, empty name
    LibControlModel m;
    m.InitializeLib(133);
    // Starts from a nonzero selection so that the first step can show it being cleared.
    m.Cur_obj_Bn = 40;

    struct Step
    {
        // The caption names the mode the next call will show; gridMode describes the returned
        // list, while next is the mode left in the model.
        QString heading, caption;
        qint64 gridMode, next, count;
        QList<qint64> ids;
    };
    // Lists lead with a 0 that count leaves out: IDs 7, 9, 40 and 2560 make 4. Sorting puts 9
    // first for its empty name, then Alpha, beta and Last. IDs 2561 and 5120 are filled but stay
    // out.
    const Step steps[] = {
        { "Key Maps - Found:", "A...Z", 1, 1, 4, { 0, 7, 9, 40, 2560 } },
        { "Key Maps - Sorted A...Z:", "All", 1, 2, 4, { 0, 9, 7, 40, 2560 } },
        { "Key Maps - All:", "Found", 0, 0, 2560, {} },
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.heading.toStdString());
        // Passes in the mode the previous step left, so the steps depend on their order.
        const auto l = m.ShowType_BN(store, m.GridMode_BN);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->heading, s.heading);
        EXPECT_EQ(l->buttonCaption, s.caption);
        EXPECT_EQ(l->gridMode, s.gridMode);
        EXPECT_EQ(l->count, s.count);
        if (s.gridMode == 1) {
            EXPECT_EQ(l->ids, s.ids);
        }
        EXPECT_EQ(m.GridMode_BN, s.next);
        EXPECT_EQ(m.Cur_obj_Bn, 0);
    }
    EXPECT_TRUE(m.ShowType_BN(store, 99));
    EXPECT_EQ(m.GridMode_BN, 2);
    m.Cur_obj_Bn = 3;
    // A refused mode returns no list and keeps the stored mode, yet still clears the selection
    // from 3 to 0.
    EXPECT_FALSE(m.ShowType_BN(store, 5));
    EXPECT_EQ(m.GridMode_BN, 2);
    EXPECT_EQ(m.Cur_obj_Bn, 0);

    // Every kind of the table ends at 2560, whatever its store holds; ID 0 is never listed;
    // kinds outside the table list nothing.
    struct Kind
    {
        qint64 kind;
        QList<qint64> ids;
    };
    store.FXXChain(2560).CopyFrom(named("Top"));
    store.FXXChain(7000).CopyFrom(named("Far"));
    store.Sample(0).CopyFrom(named("Zero"));
    store.Sample(3).CopyFrom(named("Kick"));
    store.Sample(5120).CopyFrom(named("Far"));
    store.Program(2560).CopyFrom(named("Board"));
    store.Setup(2100).CopyFrom(named("Live"));
    // The leading 0 is there even for unlisted kinds, so a lone 0 means an empty list. For 158 it
    // appears once although sample 0 is filled.
    const Kind kinds[] = {
        { 156, { 0, 2560 } },
        { 158, { 0, 3 } },
        { 138, { 0, 2560 } },
        { 155, { 0, 2100 } },
        { 777, { 0 } },
        { 149, { 0 } },
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_EQ(LibControlModel::ListObjects(store, k.kind, false), k.ids);
    }
    LibControlModel chains;
    chains.InitializeLib(156);
    EXPECT_EQ(chains.ShowType_BN(store, 2)->count, 2560);
}

// The file side's chosen source is never reset: neither a change of its mode nor another file.
TEST(LibControlModel, FileSideKeepsItsSourceWhenItsListChanges)
{
    LibControlModel m;
    m.InitializeLib(163);
    m.Cur_obj_Lb = 4;
    // Includes 5 and 99, values outside the modes 0 to 2; the selection must survive these as
    // well.
    for (qint64 mode : { 5, 0, 1, 2, 99 }) {
        SCOPED_TRACE(mode);
        m.ShowType_LB(mode);
        EXPECT_EQ(m.Cur_obj_Lb, 4);
    }
}

TEST(LibControlModel, CellsAndHoverTextNameBothSides)
{
    VyxClass instrument;
    LibControlModel m;
    m.InitializeLib(133);
    m.LIBOBJ->KeyMap(5).CopyFrom(named(" Warm Strings "));
    instrument.KeyMap(12).CopyFrom(named("Init"));
    EXPECT_EQ(m.Caption(instrument, 12, 0), "12");
    EXPECT_EQ(m.Caption(instrument, 12, 1), "Init");
    EXPECT_EQ(m.Caption(instrument, 12, 2), "");
    EXPECT_EQ(m.Caption(*m.LIBOBJ, 5, 1), " Warm Strings ");

    const QString file = "Buffer Bank", bank = m.BankCaption();
    struct Case
    {
        qint64 source, destination;
        const char *text;
    };
    // A missing source is reported before a missing destination, and 0 and -1 both count as none.
    // An empty destination such as 13 is allowed and leaves its name blank, whereas an empty
    // source such as 6 blocks the write. The outer spaces of " Warm Strings ", kept in its cell,
    // do not show here.
    const Case cases[] = {
        { 0, 12, "Select source from the Buffer Bank" },
        { -1, 0, "Select source from the Buffer Bank" },
        { 5, 0, "Select destination from the VyxK Key Maps Bank" },
        { 5, 12, "Write 5  : Warm Strings to 12  : Init" },
        { 5, 13, "Write 5  : Warm Strings to 13  : " },
        { 6, 12, "Selected source is empty" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        m.Cur_obj_Lb = c.source;
        m.Cur_obj_Bn = c.destination;
        EXPECT_EQ(m.HoverText(instrument, file, bank), QString::fromLatin1(c.text));
    }

    // Kinds without captions show nothing, not even the ID.
    LibControlModel programs;
    // Kind 138 can be listed, as the table of kinds above shows, but has no cell text and its send
    // returns false.
    programs.InitializeLib(138);
    EXPECT_EQ(programs.Caption(instrument, 3, 0), "");
    EXPECT_FALSE(programs.Send_Obj(instrument, 0, 3));
}

}  // namespace
