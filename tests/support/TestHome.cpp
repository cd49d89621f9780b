#include "TestHome.h"

#include <QDir>

#include "app/Folders.h"

TestHome::TestHome()
{
    qputenv("VYX_HOME", dir_.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test that brings factory files of its own writes them here; the others read the
    // project's.
    Folders::UseTestResources(QDir(dir_.path()).absoluteFilePath(QStringLiteral("Resources")));
}
