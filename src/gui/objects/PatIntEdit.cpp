#include "PatIntEdit.h"

#include "PatternSelectWindow.h"
#include "app/SingleWindows.h"

namespace PatIntEdit {

void Install()
{
    SingleWindows::AddUndo([] { ShowMe = nullptr; });
    ShowMe = [](qint64 mode) { PatIntEdit().ShowMe(mode); };
}

}  // namespace PatIntEdit
