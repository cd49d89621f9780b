/*
 * Two recorders for the layer handlers, one for the layer window and one for the organ window,
 * write each request as a text line in call order. Their lists are separate, so a test sees which
 * window was addressed, but not the order of calls between the two.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <utility>

#include "program/LayerWindowView.h"

// A layer window and an organ window that write down what the layer handlers ask of them.
class RecordingLayerWindow : public LayerWindowView
{
public:
    QStringList calls;

    void Par_SetValueL(qint64 parameter) override { calls << QStringLiteral("value %1").arg(parameter); }
    void Par_SetVisibleL(qint64 parameter, bool visible) override
    {
        calls << QStringLiteral("%1 %2").arg(visible ? "show" : "hide").arg(parameter);
    }
    void Par_SetValueC(qint64 parameter) override { calls << QStringLiteral("common %1").arg(parameter); }
    void ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb) override
    {
        // toUpper() works on the finished line, not on the colour alone: global on, texts "a" and
        // "b" and colour 0xff00 give "GLOBALS ON A/B 00FF00".
        calls << QStringLiteral("globals %1 %2/%3 %4")
                     .arg(global ? "on" : "off", fun2, fun4)
                     .arg(rgb, 6, 16, QLatin1Char('0'))
                     .toUpper();
    }
    void SetEnvelopePoint(int graph, int point, bool level, qint64 value) override
    {
        // The flag picks the axis: graph 0, point 2, level true and value 50 give "graph 0 point 2
        // y 50".
        calls << QStringLiteral("graph %1 point %2 %3 %4")
                     .arg(graph)
                     .arg(point)
                     .arg(level ? "y" : "x")
                     .arg(value);
    }
    QStringList take() { return std::exchange(calls, {}); }
};

// The organ window's side, recorded apart.
class RecordingOrganWindow : public OrganWindowView
{
public:
    QStringList calls;
    void Par_SetValueL(qint64 parameter) override { calls << QStringLiteral("organ %1").arg(parameter); }
    void Par_SetValueC(qint64 parameter) override
    {
        calls << QStringLiteral("organ common %1").arg(parameter);
    }
    void ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb) override
    {
        // Here just the colour is put in upper case, so the same call reads "organ globals on a/b
        // 00FF00". Six digits are the minimum; a longer number is not cut.
        calls << QStringLiteral("organ globals %1 %2/%3 %4")
                     .arg(global ? "on" : "off", fun2, fun4)
                     .arg(QString::number(rgb, 16).rightJustified(6, QLatin1Char('0')).toUpper());
    }
    QStringList take() { return std::exchange(calls, {}); }
};
