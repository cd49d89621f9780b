// Setup arrangement files against the ones users kept: what the editor writes reads back to the
// same arrangement, and a file that cannot be read whole is refused, naming what is wrong.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ArrangeFixture.h"
#include "RecordingUserInterface.h"
#include "TestData.h"
#include "files/SetupArrangementFile.h"

namespace {

using SetupArrangementFile::Damage;

class ArrangementFile : public ::testing::Test, public ArrangeFixture
{
protected:
    static QByteArray setupRecord(int id, const QByteArray &image)
    {
        const QByteArray n = QByteArray::number(id).rightJustified(4, '0');
        return "Set**Dat*>" + n + "Set*-Dat*>" + image + "<Set*-Dat*" + "<Set**Dat*" + n;
    }
    static QByteArray programRecord(int id, const QByteArray &image)
    {
        const QByteArray n = QByteArray::number(id).rightJustified(4, '0');
        return "Prog*Dat*>" + n + "Prog_Dat*>" + image + "<Prog_Dat*" + "<Prog*Dat*" + n;
    }
    RecordingUserInterface ui;
};

TEST_F(ArrangementFile, WhatTheEditorWritesReadsBackToTheSameArrangement)
{
    ObjProgramClass &a = program(*objects, 1100, 2, "Alpha");
    a.Change_AUX1(7);
    fxMode(a, 1, 1);
    a.Change_LayInsert(1, 8);
    a.Change_LayAlg(0, 900);
    chain(*objects, 7, "Seven");
    chain(*objects, 8, "Eight");
    alg(*objects, 900, 4);
    // Zone 2 names a program the set does not hold, zone 3 program 0: neither is written.
    collectSetup(setupOf({ 1100, 1300, 0, 1100 }));
    const QStringList collected = rows();
    sa->EditSelectAll(false);  // the missing program is not chosen: the file may be written
    const QByteArray text = sa->RenderSTP(1200);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(Damage(text), QString());
    importSetup(text);
    EXPECT_EQ(rows(), collected);
    EXPECT_EQ(sa->ObjPrg[0].DATA, objects->Program(1100).DATA);
    EXPECT_EQ(sa->IDP_PN[2], 0);
    EXPECT_TRUE(sa->ObjPrg[2].DATA.isEmpty());
    // And what it read writes the same file again.
    EXPECT_EQ(sa->RenderSTP(1200), text);
}

TEST_F(ArrangementFile, KeptFilesThatDoNotReadWholeAreRefusedNamingWhatIsWrong)
{
    struct Case
    {
        const char *file;
        const char *why;
    };
    const Case cases[] = {
        // A setup whose closer names another setup, around a program record that is not closed.
        { "arrangement/program-image-of-49-bytes.vstp", "setup record 0002 at byte 1 is not closed" },
        { "arrangement/setup-image-holding-a-program-record-tag.vstp",
            "setup record 0002 at byte 1 is not closed" },
        { "arrangement/zone-0-naming-program-0.vstp", "setup record 0002 at byte 1 is not closed" },
        // 51 bytes are too few for a setup.
        { "arrangement/setup-image-of-51-bytes.vstp",
            "setup record 0128 is damaged: it holds no readable setup" },
        // A setup named with its record's inner closer: the load would cut the setup at the name.
        { "arrangement/setup-named-with-its-inner-closer.vstp",
            "its setup record 0001 would not read back as it is" },
        { "arrangement/setup-named-with-its-inner-closer-behind-Pad.vstp",
            "its setup record 0001 would not read back as it is" },
        // Four digits reach past the store's last ID.
        { "arrangement/setup-record-id-5121.vstp", "setup record 5121 has an ID beyond 5120" },
        { "arrangement/program-record-id-6400.vprg", "program record 6400 has an ID beyond 5120" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray text = TestData(QLatin1String(c.file));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(Damage(text, QLatin1String(c.file).endsWith(QLatin1String(".vprg"))), QLatin1String(c.why));
    }
}

TEST_F(ArrangementFile, RecordsAreTakenByTheirFramingAndEachMustReadBack)
{
    const QByteArray stage = setupOf({ 1100 });
    const QByteArray prog = ObjProgramTestImages::unlinked(1, "Sine Start");
    // A setup image holding a program record's tags and ID: read by first occurrence, it would
    // give the file a program it never held.
    QByteArray tagged = stage;
    tagged.replace(200, 14, "Prog*Dat*>1100");
    // A zone naming program 0 beside a program record 0000, which no arrangement writes.
    struct Case
    {
        const char *what;
        QByteArray text;
        const char *why;
    };
    const Case cases[] = {
        { "whole", setupRecord(1, stage) + programRecord(1100, prog), "" },
        { "the same program twice",
            setupRecord(1, stage) + programRecord(1100, prog) + programRecord(1100, prog), "" },
        { "a record tag inside an image", setupRecord(1, tagged) + programRecord(1100, prog),
            "setup record 0001 holds the record tag \"Prog*Dat*>\"" },
        { "a program record 0000", setupRecord(1, stage) + programRecord(0, prog),
            "it holds a program record 0000; no program has ID 0" },
        { "two different programs of one ID",
            setupRecord(1, stage) + programRecord(1100, prog)
                + programRecord(1100, ObjProgramTestImages::unlinked(2, "Other")),
            "it holds two different program records 1100" },
        { "a program too short", setupRecord(1, stage) + programRecord(1100, prog.left(49)),
            "program record 1100 is damaged: it holds no readable program" },
        { "an empty setup", setupRecord(1, {}) + programRecord(1100, prog),
            "its setup record 0001 holds no setup" },
        { "a program first", programRecord(1100, prog) + setupRecord(1, stage),
            "it does not begin with a setup" },
        { "the store's last setup ID", setupRecord(5120, stage) + programRecord(1100, prog), "" },
        { "a program ID beyond the store", setupRecord(1, stage) + programRecord(9999, prog),
            "program record 9999 has an ID beyond 5120" },
        { "bytes after the records", setupRecord(1, stage) + "\n", "it holds unknown bytes at byte 1" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QString expected = QLatin1String(c.why);
        if (expected.endsWith(QLatin1String("at byte 1")))
            expected = QStringLiteral("it holds unknown bytes at byte %1").arg(c.text.size());
        EXPECT_EQ(Damage(c.text), expected);
    }
}

TEST_F(ArrangementFile, AnArrangementThatWouldNotReadBackIsNotSaved)
{
    program(*objects, 1100, 1, "Alpha");
    // The setup's name holds a program record's opener.
    collectSetup(setupOf({ 1100 }, "Prog*Dat*>"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stage.vstp"));
    EXPECT_FALSE(SetupArrangementFile::Save(*sa, 5, false, path));
    EXPECT_EQ(ui.messages,
        (QStringList { "The setup arrangement was not saved, as it would not read back: setup "
                       "record 0005 holds the record tag \"Prog*Dat*>\"." }));
    EXPECT_FALSE(QFile::exists(path));

    // The setup's name holds its own record's inner closer: read back, the setup would end there.
    ui.messages.clear();
    collectSetup(setupOf({ 1100 }, "Pad<Set*-Dat*"));
    EXPECT_FALSE(SetupArrangementFile::Save(*sa, 5, false, path));
    EXPECT_EQ(ui.messages,
        (QStringList { "The setup arrangement was not saved, as it would not read back: its setup "
                       "record 0005 would not read back as it is." }));
    EXPECT_FALSE(QFile::exists(path));
}

// A zone may name a program of five digits, which a record's four-digit frame cannot hold: the
// save is refused, naming the ID as the user knows it, not the four digits the frame kept.
TEST_F(ArrangementFile, AProgramOfFiveDigitsIsRefusedUnderItsWholeID)
{
    collectSetup(setupOf({ 51712 }));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stage.vstp"));
    EXPECT_FALSE(SetupArrangementFile::Save(*sa, 5, false, path));
    EXPECT_EQ(ui.messages,
        (QStringList { "Program 51712 of zone 1 is refused: its ID lies beyond 5120.",
            "The setup arrangement was not saved, as it would not read back: program "
            "record 51712 has an ID of more than four digits." }));
    EXPECT_FALSE(QFile::exists(path));
    const QByteArray prog = ObjProgramTestImages::unlinked(1, "Sine Start");
    EXPECT_EQ(Damage(setupRecord(1, setupOf({ 51712 })) + programRecord(51712, prog)),
        QLatin1String("program record 51712 has an ID of more than four digits"));
}

}  // namespace
