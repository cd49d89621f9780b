#pragma once
#include <QTemporaryDir>

// Points VYX_HOME at a fresh temporary folder for the life of the test process,
// so no test touches a real preferences or data folder; factory files a test brings of its own
// go into its "Resources" folder.
class TestHome
{
public:
    TestHome();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
