#include <QRandomGenerator>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "FilesFixture.h"
#include "files/FileKinds.h"
#include "protocol/ObjectKinds.h"

using namespace Vyx_File_Module;

namespace {

class CrashSafety : public FilesFixture
{
};

}  // namespace

// A child process writes the data folder over and over, alternating between two stores, and is
// killed at a random moment: every data file it leaves is one of the two versions, whole.
TEST_F(CrashSafety, AKilledSaveLeavesEveryFileWholeOldOrNew)
{
    VyxClass a, b;
    StoreFill::Fill(a);
    StoreFill::Fill(b, { 1, 2, 3 });
    const int kinds[] = { ObjectKinds::kProgram, ObjectKinds::kAlgorithm, ObjectKinds::kFXChain,
        ObjectKinds::kSetup, ObjectKinds::kKeyMap, ObjectKinds::kSample };
    QMap<QString, QPair<QByteArray, QByteArray>> versions;
    for (int kind : kinds)
        versions[dataFile(FileKinds::Find(kind)->dataFile)]
            = { S_Format_Section(a, kind), S_Format_Section(b, kind) };
    for (auto v = versions.cbegin(); v != versions.cend(); ++v)
        write(v.key(), v->first);

    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The texts are made before: the child spends its time writing.
            for (bool first = false;; first = !first)
                for (auto v = versions.cbegin(); v != versions.cend(); ++v)
                    MacModule::Save_File(v.key(), first ? v->first : v->second);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random.bounded(100)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        for (auto v = versions.cbegin(); v != versions.cend(); ++v) {
            const QByteArray now = read(v.key());
            EXPECT_TRUE(now == v->first || now == v->second) << v.key().toStdString() << " " << now.size();
        }
    }
    Vyx_Program_Setup_Module::InitializeVyxClass();
}
