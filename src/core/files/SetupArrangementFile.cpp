#include "SetupArrangementFile.h"

#include "files/Orf_FileM_Module.h"
#include "librarian/SetupArrangeClass.h"

namespace SetupArrangementFile {

bool Save(SetupArrangeClass &arrangement, qint64 setupId, bool ask, const QString &nameOrPath)
{
    if (!arrangement.ObjSet.OK())
        return false;
    const QByteArray text = arrangement.RenderSTP(setupId);
    if (text.isEmpty())
        return false;
    Orf_FileM_Module::FILEMANData = text;
    return Orf_FileM_Module::WriteChosen(kKind, ask, nameOrPath, text);
}

}  // namespace SetupArrangementFile
