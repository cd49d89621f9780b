#pragma once
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QWidget>

#include <functional>
#include <memory>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "program/Layer_Module.h"
#include "sim/SimLayerMute.h"
#include "Screenshots.h"

// A session for the windows with one row per layer (the layer mixer, the layer overview and its
// matrix): channel 1 and layer 1 current, no layer soloed or muted, the instrument's solo and mute
// state watched.
class LayerWindowsSession : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        mutes = std::make_unique<SimLayerMute>(*sim);
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Layer_Module::ResetSoloMute();
    }
    void TearDown() override
    {
        EditorSession::TearDown();
        mutes.reset();
    }

    // Messages of the form F0 07 0F 00 <command> ... the instrument received.
    QList<QByteArray> commands(int command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &m : sim->received)
            if (m.size() > 5 && uchar(m[4]) == command)
                out << m;
        return out;
    }

    // A menu runner that counts the menus it is shown and picks the first plain entry whose value
    // is not `avoid`, noting it in `picked`.
    static std::function<QAction *(QMenu &, const QPoint &)> pickOtherThan(
        qint64 avoid, qint64 &picked, int &shown)
    {
        return [avoid, &picked, &shown](QMenu &menu, const QPoint &) -> QAction * {
            ++shown;
            for (QAction *a : menu.actions())
                if (!a->menu() && !a->isSeparator() && a->data().toLongLong() != avoid) {
                    picked = a->data().toLongLong();
                    return a;
                }
            return nullptr;
        };
    }

    static void screenshot(QWidget &w, const char *name)
    {
        const QString dir = ScreenshotDir();
        QDir().mkpath(dir);
        w.grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    std::unique_ptr<SimLayerMute> mutes;
};
