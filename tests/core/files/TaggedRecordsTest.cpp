#include <gtest/gtest.h>

#include "files/Vyx_File_Module.h"

using namespace Vyx_File_Module;

TEST(TaggedRecords, CutterFindsTheContentBetweenOpenerAndCloser)
{
    const QByteArray song = "Song*Dat*>0001" + QByteArray("payload bytes") + "<Song*Dat*0001";
    struct Case
    {
        const char *open, *close;
        QByteArray text, out;
    };
    const Case cases[] = {
        { "Song*Dat*>0001", "<Song*Dat*0001", song, "payload bytes" },
        { "Song*Dat*>", "<Song*Dat*", song, "0001payload bytes" },
        { "Song*Dat*>0002", "<Song*Dat*0002", song, "" },
        { "Song*Dat*>0001", "<Song*Dat*0001", "Song*Dat*>0001<Song*Dat*0001", "" },
        // The closer before the opener: nothing, although another closer follows.
        { "A>", "<A", "..............<A A>xx<A", "" },
        // A short block at the start: its closer before byte 15 is not seen.
        { "A>", "<A", "A>x<A..........<A", "x<A.........." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(GET_DATA_FROM_FILE(c.open, c.close, c.text), c.out);
    }
}

TEST(TaggedRecords, ResumableCutterKeepsItsPositionOnAMiss)
{
    const QByteArray text = "Song*Dat*>0001aaaa<Song*Dat*0001Song*Dat*>0003cccc<Song*Dat*0003";
    qsizetype pos = 0;
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0001", "<Song*Dat*0001", text, pos), "aaaa");
    EXPECT_EQ(pos, 18);
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0002", "<Song*Dat*0002", text, pos), "");
    EXPECT_EQ(pos, 18);
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0003", "<Song*Dat*0003", text, pos), "cccc");
    EXPECT_EQ(pos, 50);

    // A record with an empty payload at the start of the text is found: its closer stands at the
    // fifteenth byte, and the pass goes on from there.
    const QByteArray empty = "Song*Dat*>0001<Song*Dat*0001Song*Dat*>0002bb<Song*Dat*0002";
    pos = 0;
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0001", "<Song*Dat*0001", empty, pos), "");
    EXPECT_EQ(pos, 14);
    EXPECT_EQ(GET_DATA_FROM_FILE_fast("Song*Dat*>0002", "<Song*Dat*0002", empty, pos), "bb");
    EXPECT_EQ(pos, 44);
}

// A block whose content has a fixed length ends at the closer standing right behind that length,
// also where the content spells its own closer; without a closer there, at its first closer.
TEST(TaggedRecords, ABlockOfKnownLengthEndsBehindThatLength)
{
    const QByteArray spelled = "..<B...";  // seven bytes holding the closer
    struct Case
    {
        const char *what;
        QByteArray text, out;
    };
    const Case cases[] = {
        { "closer inside the content", "Layer*Dat>000" + spelled + "<B" + "tail", spelled },
        { "a second closer after the block", "Layer*Dat>000" + spelled + "<B<B", spelled },
        { "shorter content: the first closer", "Layer*Dat>000" + QByteArray("..") + "<B..<B", ".." },
        { "longer content: the first closer", "Layer*Dat>000" + spelled + "xx<B", ".." },
        { "no closer at all", "Layer*Dat>000" + QByteArray("......."), "" },
        { "no opener", ".............." + spelled + "<B", "" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GET_BLOCK_OF_LENGTH("Layer*Dat>000", "<B", c.text, 7), c.out);
    }

    // The resumable cut goes on from the closer behind the block, not from the one inside it.
    const QByteArray two = "Layer*Dat>000" + spelled + "<B" + "Layer*Dat>001" + spelled + "<B";
    qsizetype pos = 0;
    EXPECT_EQ(GET_BLOCK_OF_LENGTH_fast("Layer*Dat>000", "<B", two, 7, pos), spelled);
    EXPECT_EQ(pos, 20);
    EXPECT_EQ(GET_BLOCK_OF_LENGTH_fast("Layer*Dat>001", "<B", two, 7, pos), spelled);
    EXPECT_EQ(pos, 42);
    EXPECT_EQ(GET_BLOCK_OF_LENGTH_fast("Layer*Dat>002", "<B", two, 7, pos), "");
    EXPECT_EQ(pos, 42);
}

TEST(TaggedRecords, IdAndBankNumberReaders)
{
    EXPECT_EQ(Get_ID_Nu_File("xxProg*Dat*>0300abc", "Prog*Dat*>"), 300);
    EXPECT_EQ(Get_ID_Nu_File("Prog*Dat*>0000", "Prog*Dat*>"), 0);
    EXPECT_EQ(Get_ID_Nu_File("nothing", "Prog*Dat*>"), 0);
    EXPECT_EQ(Get_ID_Nu_File("Set**Dat*>12x4", "Set**Dat*>"), 12);
    EXPECT_EQ(Get_File_Bank_No("no bank"), -1);
    EXPECT_EQ(Get_File_Bank_No("Prog*Bank>005Prog*Dat*>0641"), 5);
    EXPECT_EQ(Get_File_Bank_No("Prog*Bank>Prog*Dat*>0001"), 0);
}

TEST(TaggedRecords, ClipboardWrapper)
{
    EXPECT_EQ(Format_DATA(QByteArray(20, 'x')), QByteArray());
    const QByteArray data(21, 'y');
    EXPECT_EQ(Format_DATA(data).size(), 41);
    EXPECT_EQ(U_Format_DATA(QByteArray(20, 'n') + Format_DATA(data)), data);
    EXPECT_EQ(U_Format_DATA("no wrapper in this text"), QByteArray());
}

// A block searched behind the blocks before it is found there, past the tags their content
// spells; where it stands nowhere behind them, it is cut from the whole text as before.
TEST(TaggedRecords, ABlockSearchedBehindThoseBeforeIt)
{
    const QByteArray head(14, 'x');
    const QByteArray spelled = "Prog*Comm>" + QByteArray("..<I..I>..") + "<Prog*Comm";
    const qsizetype from = head.size() + spelled.size();
    struct Case
    {
        const char *what;
        QByteArray text, out;
        qsizetype behind;
    };
    const Case cases[] = {
        { "behind the spelled tags", head + spelled + "<Iinfo.I>", "info.", 53 },
        { "before them only", head + "<Iinfo.I>" + spelled, "info.", 23 },
        { "nowhere but spelled: the first cut", head + spelled, "..", 32 },
        { "no tags at all", head + "Prog*Comm>" + QByteArray(10, '.') + "<Prog*Comm", "", 5 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qsizetype behind = 5;
        EXPECT_EQ(GET_DATA_FROM_FILE_BEHIND("<I", "I>", c.text, from, &behind), c.out);
        EXPECT_EQ(behind, c.behind);
    }
}
