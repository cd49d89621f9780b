#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;
class MSButton;
class msCheckClass;
class MChannelClass;
class MidiTimer;

// "MIDI Setup": the instrument's input and output ports, the master-keyboard port and its switch,
// the global channel, the note velocity and the SysEx chunk sizes, with the connection status
// line across the top. One instance, made hidden on first use of MIDI_IO(); it also hands out the
// program's global MIDI timers (which live in the core, MIDI_Timers).
class MIDI_IOWindow : public QDialog
{
    Q_OBJECT
public:
    explicit MIDI_IOWindow(QWidget *parent = nullptr);
    ~MIDI_IOWindow() override;

    // Connects the core's connection notices to the window (creating it on the first one).
    static void Install();

    QString USBIF_NAME;

    // --- controls
    QPushButton *Welcl() const { return Welcl_; }
    QSlider *SliderVol() const { return SliderVol_; }
    QLabel *Captions(qint64 index) const { return index == 6 ? Captions6_ : nullptr; }
    QLabel *LabVol() const { return LabVol_; }
    QTreeWidget *cbk() const { return cbk_; }
    QTreeWidget *cbi() const { return cbi_; }
    QTreeWidget *Cbo() const { return Cbo_; }
    MChannelClass *MChannel() const { return MChannel_; }
    QLabel *mSChanCap() const { return mSChanCap_; }
    MSButton *MSButton1() const { return MSButton1_; }
    MSButton *MSButton2() const { return MSButton2_; }
    MSButton *MSButton3() const { return MSButton3_; }
    QComboBox *ChunkIN() const { return ChunkIN_; }
    QComboBox *ChunkOUT() const { return ChunkOUT_; }
    QLabel *BUFF_Cap_in() const { return BUFF_Cap_in_; }
    QLabel *BUFF_Cap_out() const { return BUFF_Cap_out_; }
    MSButton *MSButBuff() const { return MSButBuff_; }
    QLabel *ChKbd_LB() const { return ChKbd_LB_; }
    msCheckClass *ChKbd() const { return ChKbd_; }
    QLabel *StatC() const { return StatC_; }
    QLabel *cbi_LB() const { return cbi_LB_; }
    QLabel *cbo_LB() const { return cbo_LB_; }
    QLabel *cbk_LB() const { return cbk_LB_; }
    // --- timers
    MidiTimer &WinMIDITimer();
    MidiTimer &TimerNote();
    MidiTimer &TimerNT();
    MidiTimer &TimerNTO();
    MidiTimer &SpeakTmr();
    MidiTimer &SearchForIF();
    MidiTimer &TimerConn();

    // --- the window's logic
    void DisplayDevices();
    bool DeviceList_Changed();
    void SetMIDIControlPort(qint64 row);
    void M_Activate();
    void M_Open() {}
    void SetViews(qint64 view);
    void SetOffLine();
    void SetOnLine(const QString &text);

    // --- handlers
    void Welcl_Action();
    void SliderVol_ValueChanged();
    void cbi_Change();
    void Cbo_Change();
    // Whether the port of that row of the instrument input or output list is the one open.
    bool PortOpenAt(const QTreeWidget *list, int row) const;
    void cbk_Change();
    void MChannel_Changed(qint64 channel);
    void ChKbd_Clicked();
    void ChunkIN_Change();
    void ChunkOUT_Change();
    void MSButBuff_Changed();
    void TimerConn_Action();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *Welcl_;
    QSlider *SliderVol_;
    QLabel *Captions6_;
    QLabel *LabVol_;
    QTreeWidget *cbk_;
    QTreeWidget *cbi_;
    QTreeWidget *Cbo_;
    MChannelClass *MChannel_;
    QLabel *mSChanCap_;
    MSButton *MSButton1_;
    MSButton *MSButton2_;
    MSButton *MSButton3_;
    QComboBox *ChunkIN_;
    QComboBox *ChunkOUT_;
    QLabel *BUFF_Cap_in_;
    QLabel *BUFF_Cap_out_;
    MSButton *MSButBuff_;
    QLabel *ChKbd_LB_;
    msCheckClass *ChKbd_;
    QLabel *StatC_;
    QLabel *cbi_LB_;
    QLabel *cbo_LB_;
    QLabel *cbk_LB_;
};

// The one MIDI settings window, made hidden on first use.
MIDI_IOWindow *MIDI_IO();
