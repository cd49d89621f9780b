#pragma once
#include <QList>
#include <QTest>

#include "fx/FXSelect.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"

// Clicks the two override "Chain" controls (3162, 3164) of an aux-FX window's page on their value
// and gives back what each click asked of the FX chain selector: context, channel, layer, chain.
inline QList<QList<qint64>> ClickTheOverrideChains(ParamPageCanvas &page)
{
    QList<QList<qint64>> opened;
    FXSelect::ShowMe = [&](qint64 context, qint64 channel, qint64 layer, qint64 chain) {
        opened << QList<qint64> { context, channel, layer, chain };
    };
    for (int number : { 3162, 3164 }) {
        const QmSVirPRGCont *c = page.Control(number);
        QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(int(c->Left) + 100, int(c->Top) + 12));
    }
    FXSelect::ShowMe = nullptr;
    return opened;
}
