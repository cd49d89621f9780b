#include "model/ModelSender.h"
#include "ModelFixture.h"
#include "model/MasterClass.h"
#include "model/VyxSetupClass.h"
#include "objects/InstrumentSender.h"

// The model sends through the sender installed with the core's static set-up; without one, what
// it would have sent is dropped with a line in the log, and its own buffers still take the edit.
class ModelSenderInstall : public ModelFixture
{
protected:
    void TearDown() override { InstrumentSender::Install(); }
};

TEST_F(ModelSenderInstall, TheCoreInstallsItsSenderBeforeAnyTest)
{
    EXPECT_NE(dynamic_cast<InstrumentSender *>(&SENDER()), nullptr);
}

TEST_F(ModelSenderInstall, WithoutASenderNothingGoesOutAndTheLogSaysSo)
{
    struct Case
    {
        const char *name;
        std::function<void()> edit;
        const char *logged;
    };
    const Case cases[] = {
        { "master MIDI", [] { Declaration_Module::VyxMASTER->UpdMM(42, 3); }, "master MIDI parameter" },
        { "setup zone", [this] { setup().Upd_Zone(0, 5, 1); }, "setup zone parameter" },
        { "setup queue", [this] { setup().Send(0, true); }, "send queue" },
    };
    ModelSender::install(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Diagnostics::clear();
        c.edit();
        EXPECT_TRUE(takeParameters().isEmpty());
        EXPECT_TRUE(takeSysex().isEmpty());
        EXPECT_TRUE(Diagnostics::lines().join('\n').contains(
            QStringLiteral("no sender installed: %1 not sent").arg(QLatin1String(c.logged))))
            << Diagnostics::lines().join('\n').toStdString();
    }
}
