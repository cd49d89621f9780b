#include "PatIntEdit.h"

#include "PatternSelectWindow.h"
#include "controls/SingleWindows.h"

namespace PatIntEdit {

void Install()
{
    SingleWindows::AddUndo([] { ShowMe = nullptr; });
    ShowMe = [](qint64 mode) { PatIntEdit().ShowMe(mode); };
}

}  // namespace PatIntEdit
