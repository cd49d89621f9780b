/*
 * Declares the window side of WindowRequests: code that knows only the base class calls these
 * overrides, which lead to the main window and the dialogs, through one shared object obtained
 * from instance().
 */
#pragma once
#include "app/WindowRequests.h"

// The windows' side of the shell's core operations.
class AppWindowRequests : public WindowRequests
{
public:
    // Returns the same object on each call; the caller does not own it.
    static AppWindowRequests &instance();

    void LayoutForMode(qint64 mode) override;
    void EditMenuChanged() override;
    void M_BAR_PN_ShowRecR(qint64 code, qint64 a, qint64 b, qint64 c, qint64 d) override;
    void WritePRG_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 category) override;
    void WriteSTP_ShowMe(qint64 id, qint64 mode, const QByteArray &name, qint64 value) override;
    void WriteAlg_ShowMe(qint64 mode) override;
    void RenameProgramHere() override;
    void RenameSetupHere() override;
    void LAYR_RenameMe() override;
    void WinCopyLayer_ShowMe(const QString &mode, qint64 channel, qint64 layer) override;
    void VinfoP_Close() override;
    // An id outside the program store is logged and opens nothing.
    void VinfoP_ShowMeObj(qint64 id) override;
    void M_TRN_ShowMe(qint64 kind, qint64 bank) override;
    void HMAIN_SetNoDump() override;
};
