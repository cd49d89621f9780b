#include <QTest>
#include <gtest/gtest.h>

#include "RecordingSpeaker.h"
#include "listmode/Speech_Module.h"

namespace {

class SpeechQueue : public ::testing::Test
{
protected:
    RecordingSpeaker speaker;
};

}  // namespace

TEST_F(SpeechQueue, TheQueuedTextIsSpokenOnceByTheTimer)
{
    Speech_Module::Talk("Filter Cutoff 1200 Hz");
    EXPECT_TRUE(speaker.said.isEmpty());   // not at once: the speech timer speaks it
    EXPECT_TRUE(QTest::qWaitFor([&] { return !speaker.said.isEmpty(); }, 2000));
    EXPECT_EQ(speaker.said, QStringList{"Filter Cutoff 1200 Hz"});

    Speech_Module::Talk("Filter Cutoff 1200 Hz  ");   // the same text again is not repeated
    QTest::qWait(50);
    EXPECT_EQ(speaker.said.size(), 1);
}

TEST_F(SpeechQueue, NothingIsSpokenWhileSpeechIsOff)
{
    Speech_Module::SpeachON = false;
    Speech_Module::Talk("Layer 1");
    Speech_Module::SpeakNow("Layer 1");
    QTest::qWait(50);
    EXPECT_TRUE(speaker.said.isEmpty());
    EXPECT_EQ(Speech_Module::SpeakText, QByteArray("Layer 1"));   // queued all the same
}

// Only the first "-" after the first byte is read out; a leading sign stays.
TEST(SpeechFilter, FirstInnerMinusIsSpelledOut)
{
    const std::pair<const char *, const char *> cases[] = {
        { "C-1", "C minus 1" },
        { "A-B-C", "A minus B-C" },
        { "-12", "-12" },
        { "-3 to -1", "-3 to  minus 1" },
        { "", "" },
        { "Off", "Off" },
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(Speech_Module::Filter_Talk(in), QByteArray(out)) << in;
}
