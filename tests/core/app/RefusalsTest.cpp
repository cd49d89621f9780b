#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "app/Refusals.h"

// A refusal is shown at once; under a Held the refusals of the work come in one message as the
// outermost Held ends, each text once, and what its holder took is not shown at all.
TEST(Refusals, AreShownAtOnceOrTogetherAfterTheWork)
{
    RecordingUserInterface ui;
    const quint64 before = Refusals::Told();
    Refusals::Tell(QStringLiteral("Nothing sent"));
    EXPECT_EQ(ui.messages, QStringList { "Nothing sent" });
    EXPECT_EQ(Refusals::Told(), before + 1);

    ui.messages.clear();
    {
        Refusals::Held walk;
        Refusals::Tell(QStringLiteral("layer 2 refused"));
        {
            Refusals::Held record;
            Refusals::Tell(QStringLiteral("layer 2 refused"));
            Refusals::Tell(QStringLiteral("organ refused"));
        }
        {
            Refusals::Held trial;
            Refusals::Tell(QStringLiteral("tried out only"));
            EXPECT_EQ(trial.Take(), QStringList { "tried out only" });
        }
        EXPECT_TRUE(ui.messages.isEmpty());
    }
    EXPECT_EQ(ui.messages, QStringList { "layer 2 refused\norgan refused" });
    EXPECT_EQ(Refusals::Told(), before + 5);

    ui.messages.clear();
    {
        Refusals::Held quiet;
    }
    EXPECT_TRUE(ui.messages.isEmpty());
}
