/*
 * Builds a throwaway menu whose items carry their parameter value as data, runs it and hands that
 * value back, so the caller never deals with actions or captions.
 */
#include "Layer_Module_Menus.h"

#include <QAction>
#include <QMenu>

#include "app/Declaration_Module.h"
#include "model/Program_Banks_Module.h"
#include "params/ParamDomain.h"
#include "params/PopupMenu.h"

namespace Layer_Module {

namespace {

qint64 run(QMenu &menu, qint64 x, qint64 y)
{
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    // The value is read while the caller's menu still owns the action. Zero cannot stand for a
    // closed menu, because it is the value of "Layer 1".
    return chosen ? chosen->data().toLongLong() : kNoChoice;
}

}  // namespace

qint64 PopMenuLayerPar(qint64 layer, qint64 parameter, qint64 min, qint64 max, qint64 x, qint64 y)
{
    QMenu menu;
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (parameter == 301) {
        menu.addAction(QStringLiteral("NONE"))->setData(127);
        const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
        const int layers = buffer ? buffer->UsedLayers() : 0;
        // Captions count from 1, values from 0: with three layers and layer = 1, the items are
        // Layer 1 (0) and Layer 3 (2).
        for (int n = 0; n < layers; ++n)
            if (n != layer)
                menu.addAction(QStringLiteral("Layer %1").arg(n + 1))->setData(n);
        return run(menu, x, y);
    }
    const ParamDomain *domain = ParamDomain::Find(709);
    const ParamAt at { .channel = channel, .layer = int(layer) };
    for (qint64 v = min; v <= max; ++v)
        menu.addAction(domain->ValueText(at, int(parameter), v))->setData(v);
    return run(menu, x, y);
}

}  // namespace Layer_Module
