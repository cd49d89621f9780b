#pragma once
#include <QWidget>

#include "performance/Key_Piano_Module.h"

class Button_Class;
class GrandPiano_Class;
class LabelClass;
class ParameterP;
class QLabel;
class QSlider;

// "Piano": the instrument played from the screen on the piano channel. A drawn keyboard, the
// modulation and pitch strips, labels for channel, velocity and octave that open a shared value
// slider, the chord chooser, a latching sustain button and the transparency spot. While it is
// open it lights the keys and moves the strips for what arrives on the piano channel. Made once
// and only hidden when closed.
class VPianoWindow : public QWidget, public Key_Piano_Module::SustainButtonView
{
    Q_OBJECT
public:
    void SetSustainButton(bool on) override;

    static constexpr int kTransparencySlot = 9;

    VPianoWindow();
    ~VPianoWindow() override;

    // Octave offset of the keyboard: key k plays note k + Transp.
    qint64 Transp = 36;
    // What the value slider sets: 0 nothing, 1 channel, 2 velocity, 3 octave.
    int Adj = 0;

    GrandPiano_Class *GrandP() const { return grandP_; }
    ParameterP *SlidMd() const { return slidMd_; }
    ParameterP *SlidWh() const { return slidWh_; }
    QLabel *MIDIbox() const { return midiBox_; }
    QLabel *LabVol() const { return labVol_; }
    QLabel *LabOct() const { return labOct_; }
    QWidget *CTrans() const { return cTrans_; }
    LabelClass *LabChord() const { return labChord_; }
    QSlider *Slid() const { return slid_; }
    Button_Class *SusBut() const { return susBut_; }

    void ResizeMe();
    // Lights and puts out the key of an incoming note; nothing is sent.
    void NoteON(qint64 note);
    void NoteOFF(qint64 note);

    void GrandP_Key_ON(int k);
    void GrandP_Key_OFF(int k);
    void SlidMd_ValueChanged();
    void SlidWh_ValueChanged();
    void SlidWh_MouseUp();
    // Opens the value slider for label 1 (channel), 2 (velocity) or 3 (octave).
    void OpenValueSlider(int adj);
    void Slid_ValueChanged(int value);
    // One wheel step over the channel label; dy is the framework's vertical delta.
    void MIDIbox_MouseWheel(int dy);
    void LabChord_Click();
    void SusBut_Click();
    void CTrans_MouseDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void Event_Activate();
    void showLabels();

    GrandPiano_Class *grandP_ = nullptr;
    ParameterP *slidMd_ = nullptr;
    ParameterP *slidWh_ = nullptr;
    QLabel *midiBox_ = nullptr;
    QLabel *labVol_ = nullptr;
    QLabel *labOct_ = nullptr;
    QWidget *cTrans_ = nullptr;
    QLabel *labChor1_ = nullptr;
    LabelClass *labChord_ = nullptr;
    QSlider *slid_ = nullptr;
    Button_Class *susBut_ = nullptr;
    bool opened_ = false;
};
