// Every input kept for a fuzz target (the seeds and each reproducer of a fault the fuzzer found)
// runs through its target on every test run, so a mended fault stays mended.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "RecordingUserInterface.h"
#include "objects/Write_Module.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectModule.h"

namespace {

// Discards each Qt log message while installed, so output from odd inputs does not bury a failing
// trace.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

class FuzzCorpus : public ::testing::TestWithParam<FuzzTargets::Target>
{
protected:
    void SetUp() override
    {
        FuzzTargets::init();
        Vyx_Program_Setup_Module::InitializeVyxClass();
        FuzzTargets::installPorts();
        // ADD_FAILURE is not fatal: a broken check is recorded and the remaining inputs still run.
        FuzzTargets::onFailure = [](const char *what) { ADD_FAILURE() << what; };
        previous = qInstallMessageHandler(quiet);
    }
    // The handler, the hook and the module objects are globals that outlive the fixture, so each
    // is put back here; otherwise one target's leftovers would reach the next.
    void TearDown() override
    {
        qInstallMessageHandler(previous);
        FuzzTargets::onFailure = nullptr;
        ObjectModule::I_O_I.reset();
        Write_Module::SendSpool.reset();
        Write_Module::SendSpoolON = false;
    }
    RecordingUserInterface ui;
    QtMessageHandler previous = nullptr;
};

}  // namespace

namespace FuzzTargets {
// GoogleTest finds this by argument-dependent lookup, so it must stay in Target's own namespace.
void PrintTo(const Target &target, std::ostream *os)
{
    *os << target.name;
}
}  // namespace FuzzTargets

TEST_P(FuzzCorpus, EveryKeptInputRunsCleanly)
{
    const QDir dir(QStringLiteral(VYX_FUZZ_CORPUS_DIR "/") + QLatin1String(GetParam().name));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    // A missing directory also lists as empty, so a new target without inputs fails instead of
    // passing with nothing run.
    ASSERT_FALSE(files.isEmpty()) << "no kept inputs in " << dir.path().toStdString();
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        GetParam().run(file.readAll());
    }
}

// The target's name becomes the test's suffix as well as its corpus directory, so it must be
// unique and a valid GoogleTest name.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(FuzzTargets::all()),
    [](const ::testing::TestParamInfo<FuzzTargets::Target> &info) { return std::string(info.param.name); });
