#include <gtest/gtest.h>

#include "librarian/LibControlModel.h"
#include "model/VyxClass.h"

namespace {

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
        EXPECT_EQ(m.LIBOBJ.get(), image);
    }
}

TEST(LibControlModel, ShowModesCycleOverEachKindsOwnRange)
{
    VyxClass store;
    store.KeyMap(40).CopyFrom(named("beta"));
    store.KeyMap(7).CopyFrom(named("Alpha"));
    store.KeyMap(5120).CopyFrom(named("Zed"));
    store.KeyMap(9).CopyFrom(QByteArray("\x01", 1));  // one byte: listed, empty name
    LibControlModel m;
    m.InitializeLib(133);
    m.Cur_obj_Bn = 40;

    struct Step
    {
        QString heading, caption;
        qint64 gridMode, next, count;
        QList<qint64> ids;
    };
    const Step steps[] = {
        { "Key Maps - Found:", "A...Z", 1, 1, 4, { 0, 7, 9, 40, 5120 } },
        { "Key Maps - Sorted A...Z:", "All", 1, 2, 4, { 0, 9, 7, 40, 5120 } },
        { "Key Maps - All:", "Found", 0, 0, 5120, {} },
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.heading.toStdString());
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
    EXPECT_FALSE(m.ShowType_BN(store, 5));
    EXPECT_EQ(m.GridMode_BN, 2);
    EXPECT_EQ(m.Cur_obj_Bn, 0);

    // FX chains list up to 7000; kinds outside the table list nothing.
    store.FXXChain(7000).CopyFrom(named("Far"));
    EXPECT_EQ(LibControlModel::ListObjects(store, 156, false), (QList<qint64> { 0, 7000 }));
    EXPECT_EQ(LibControlModel::ListObjects(store, 777, false), (QList<qint64> { 0 }));
    EXPECT_EQ(LibControlModel::ListObjects(store, 149, false), (QList<qint64> { 0 }));
}

TEST(LibControlModel, FileSideForgetsItsSourceWhenItsListChanges)
{
    LibControlModel m;
    m.InitializeLib(163);
    m.Cur_obj_Lb = 4;
    EXPECT_FALSE(m.ShowType_LB(5));
    EXPECT_EQ(m.Cur_obj_Lb, 4);
    EXPECT_TRUE(m.ShowType_LB(m.GridMode_LB));
    EXPECT_EQ(m.Cur_obj_Lb, 0);
    m.Cur_obj_Lb = 4;
    m.FileLoaded();
    EXPECT_EQ(m.Cur_obj_Lb, 0);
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
    programs.InitializeLib(138);
    EXPECT_EQ(programs.Caption(instrument, 3, 0), "");
    EXPECT_FALSE(programs.Send_Obj(instrument, 0, 3));
}

}  // namespace
