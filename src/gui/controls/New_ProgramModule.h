#pragma once
#include <QByteArray>
#include <QtGlobal>

// The drawn parameter control, as far as the shared key handling uses it.
class QmSVirPRGCont
{
public:
    virtual ~QmSVirPRGCont() = default;
    // Steps the value on the arrows, opens the value menu on Enter and Return; always true.
    virtual bool EH_KeyDown(qint64 first, qint64 second, const QByteArray &key) = 0;
};

namespace New_ProgramModule {

// The control the mouse pointer last moved onto; none before the first page is shown.
inline QmSVirPRGCont *STSACT = nullptr;
// The pointer rests on that control.
inline bool ACT_READY = false;

}  // namespace New_ProgramModule
