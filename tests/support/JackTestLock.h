#pragma once
#include <QDir>
#include <QLockFile>

// Tests that use real JACK ports share one server: ctest runs them in parallel processes, and two
// of them at once see each other's ports and slow each other past their time limits. Holding this
// lock for the life of such a test runs them one at a time; a lock left by a crashed test is taken
// over once its process is gone.
class JackTestLock
{
public:
    JackTestLock() : file_(QDir::temp().absoluteFilePath(QStringLiteral("vyx-jack-tests.lock")))
    {
        file_.setStaleLockTime(0);
        file_.lock();
    }

private:
    QLockFile file_;
};
