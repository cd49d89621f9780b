#pragma once
#include <QTimer>
#include <functional>
#include <vector>

#include "fx/FXBContainer.h"
#include "fx/FXRackCon.h"
#include "fx/FXWin.h"
#include "objects/EditorCommands.h"

// Opens the chain editor of a chain of the program (503 its insert chain, 501 and 502 its aux
// chains) as the selector's "EDIT" does, runs step inside its modal loop and closes it; true when
// step ran.
inline bool RunInEditor(const std::function<void(FXWinWindow &)> &step, qint64 context = 503)
{
    bool ran = false;
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        FXWinWindow *w = FXWinIfOpen();
        if (!w || !w->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        step(*w);
        ran = true;
        if (w->isVisible())
            w->close();
    });
    poll->start(1);
    CommandModule::Edit_FXChain(context, 0, true);
    return ran;
}

// The box numbers of the racks the window shows, top to bottom.
inline std::vector<qint64> ShownBoxes(FXWinWindow &w)
{
    std::vector<qint64> boxes;
    for (FXRackCon *r : w.FXRack)
        if (r->isVisibleTo(w.FXBC()))
            boxes.push_back(r->BoxNumber);
    return boxes;
}
