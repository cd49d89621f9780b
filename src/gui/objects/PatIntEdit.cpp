#include "PatIntEdit.h"

#include "app/Diagnostics.h"
#include "app/SingleWindows.h"

namespace PatIntEdit {

void Install()
{
    SingleWindows::AddUndo([] { ShowMe = nullptr; });
    ShowMe = [](qint64 mode) {
        Diagnostics::log(QStringLiteral("intonation chooser is not available yet: mode %1").arg(mode));
    };
}

}  // namespace PatIntEdit
