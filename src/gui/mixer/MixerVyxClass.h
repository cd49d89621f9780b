#pragma once
#include <QByteArray>
#include <QWidget>
#include <array>

#include "mixer/MixerChannelBlock.h"

class Button_Class;
class ChanButClass;
class MixCatClass;
class MixComp;
class PBarClass;
class QmsBut;

// The body of the "Channel Mixer" window: sixteen channel columns (header, program button, strip,
// category strip) under a toolbar of six command buttons, three push buttons and a progress
// marker. It keeps no values of its own: the strips show the channels' edit buffers, and a change
// goes to the common domain, which sends it.
class MixerVyxClass : public QWidget
{
    Q_OBJECT
public:
    explicit MixerVyxClass(QWidget *parent = nullptr);

    static constexpr int kWidth = 1126, kHeight = 688;
    static int ColumnLeft(int channel) { return 6 + 61 * channel; }

    bool Down = false;  // a channel header is held

    MixComp *ChnV(int channel) const;
    ChanButClass *ChanBut(int channel) const;
    QWidget *ButCH(int channel) const;
    MixCatClass *MixCat(int channel) const;
    QmsBut *ToolB(int index) const;  // members 2-7 only
    PBarClass *pbAR() const { return pbAR_; }
    Button_Class *ButFX() const { return butFX_; }
    Button_Class *ButEQ() const { return butEQ_; }
    Button_Class *ButCN() const { return butCN_; }

    // --- refresh
    void xMIX_Parameter(qint64 channel, qint64 parameter, qint64 value, bool send);
    void UpChannel(qint64 channel);
    void SetPrgChannel(qint64 channel, qint64 id);
    void UpdateVolp();

    // --- channel blocks and libraries
    QByteArray ChannelGet(int channel) const;
    // False (nothing applied) for a block too short to hold the channel.
    bool ChannelSet(int channel, const QByteArray &block, bool send);
    // Applies record number mixer of a library text to the sixteen channels; a text that does not
    // hold the whole record is refused with a message and changes nothing.
    bool LoadMix(const QByteArray &text, int mixer);
    QByteArray PackMixer(int mixer) const;

    // --- handlers and commands
    void ChanBut_showPRBanks(int channel);
    void ChanBut_showEdit(int channel);
    void ButCH_MouseDown();
    void ButCH_MouseUp(int channel);
    void ToolB_QmsButAct(qint64 command, qint64 x, qint64 y);
    void ButCN_Click();
    void CommandMenuLoad();
    void CommandMenuSave();
    void CommandMenuCopy(qint64 x, qint64 y);
    void CommandMenuPaste(qint64 x, qint64 y);
    void CommandMenuDump(qint64 x, qint64 y);
    void CommandMenuInit(qint64 x, qint64 y);
    void CommandMenuEffect();
    void CommandMenuEQC();
    void CommandMenuControls(qint64 x, qint64 y);
    void showFileMenu() { }
    // Sends a channel's strip values again by the program-common road.
    void SendChannel(int channel);

    void Paint_UP(QPainter &g, int n) const;
    void Paint_Dn(QPainter &g, int n) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void CreateControls();
    void Event_Open();
    void InitChannel(int channel);
    void ChooseChannelThen(const QPoint &at);
    MixerChannelBlock::Channel ChannelState(int channel) const;

    std::array<QWidget *, 16> butCH_ {};
    std::array<ChanButClass *, 16> chanBut_ {};
    std::array<MixComp *, 16> chnV_ {};
    std::array<MixCatClass *, 16> mixCat_ {};
    std::array<QmsBut *, 8> toolB_ {};
    PBarClass *pbAR_ = nullptr;
    Button_Class *butFX_ = nullptr, *butEQ_ = nullptr, *butCN_ = nullptr;
};
