#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

// The drawn parameter control, as far as the shared key handling uses it.
class QmSVirPRGCont
{
public:
    virtual ~QmSVirPRGCont() = default;
    // Steps the value on the arrows, opens the value menu on Enter and Return; always true.
    virtual bool EH_KeyDown(qint64 first, qint64 second, const QByteArray &key) = 0;

    // The control's own image and rectangle in its host, and its caption: what the page skin is
    // laid under (the theme's parameter glass).
    QImage ImageQ;
    qint64 Left = 0, Top = 0, width = 0, Height = 0;
    QString caption;
    bool HasCaption = false;
    // Stores the caption and, when the control shows one, draws it into ImageQ.
    virtual void SetCaption(const QString &text) { caption = text; }
};

namespace New_ProgramModule {

// The control the mouse pointer last moved onto; none before the first page is shown.
inline QmSVirPRGCont *STSACT = nullptr;
// The pointer rests on that control.
inline bool ACT_READY = false;

}  // namespace New_ProgramModule
