#include "TestHome.h"

TestHome::TestHome()
{
    qputenv("VYX_HOME", dir_.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
}
