/*
 * Puts itself in place as the receiver of window requests while it lives, and turns them into
 * lines a test can compare in order. Nearly all go through add(); changes of the edit menu are
 * counted apart.
 */
#pragma once
#include <QStringList>

#include "app/WindowRequests.h"

// Records every window request of the shell's core operations as one readable line.
class RecordingWindowRequests : public WindowRequests
{
public:
    RecordingWindowRequests() { WindowRequests::install(this); }
    // Leaves no receiver installed rather than the one found at the start, so recorders do not
    // nest: when an inner one goes, an outer one that still lives gets no more requests.
    ~RecordingWindowRequests() override { WindowRequests::install(nullptr); }

    void LayoutForMode(qint64 mode) override { add(QStringLiteral("LayoutForMode %1").arg(mode)); }
    // Counted and not listed, so a test comparing the whole list need not allow for these calls.
    void EditMenuChanged() override { ++editMenuChanges; }
    void M_BAR_PN_ShowRecR(qint64 code, qint64 a, qint64 b, qint64 c, qint64 d) override
    {
        add(QStringLiteral("M_BAR_PN.ShowRecR %1 %2 %3 %4 %5").arg(code).arg(a).arg(b).arg(c).arg(d));
    }
    void WritePRG_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 category) override
    {
        // The bytes are read as Latin-1, one character per byte. The quotes keep an empty name
        // visible: id 5, mode 1, no name and category 0 give "WritePRG.ShowMe 5 1 '' 0".
        add(QStringLiteral("WritePRG.ShowMe %1 %2 '%3' %4").arg(id).arg(mode).arg(QString::fromLatin1(name)).arg(category));
    }
    void WriteSTP_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 value) override
    {
        add(QStringLiteral("WriteSTP.ShowMe %1 %2 '%3' %4").arg(id).arg(mode).arg(QString::fromLatin1(name)).arg(value));
    }
    void WriteAlg_ShowMe(qint64 mode) override { add(QStringLiteral("WriteAlg.ShowMe %1").arg(mode)); }
    void RenameProgramHere() override { add(QStringLiteral("RenameProgramHere")); }
    void RenameSetupHere() override { add(QStringLiteral("RenameSetupHere")); }
    void LAYR_RenameMe() override { add(QStringLiteral("LAYR.RenameMe")); }
    void VinfoP_Close() override { add(QStringLiteral("VinfoP.Close")); }
    void VinfoP_ShowMeObj(qint64 id) override { add(QStringLiteral("VinfoP.ShowMeObj %1").arg(id)); }
    void M_TRN_ShowMe(qint64 kind, qint64 bank) override
    {
        add(QStringLiteral("M_TRN.ShowMe %1 %2").arg(kind).arg(bank));
    }
    void WinCopyLayer_ShowMe(const QString &mode, qint64 channel, qint64 layer) override
    {
        add(QStringLiteral("WinCopyLayer.ShowMe %1 %2 %3").arg(mode).arg(channel).arg(layer));
    }

    // The text is shorter than the method's name; tests have to match "HMAIN.NoDump".
    void HMAIN_SetNoDump() override { add(QStringLiteral("HMAIN.NoDump")); }

    QStringList calls;
    int editMenuChanges = 0;

private:
    void add(const QString &line) { calls.append(line); }
};
