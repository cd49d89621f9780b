#pragma once
#include <QWidget>

#include "setup/SetupProgramChoice.h"

class MixerVyxClass;

// The "Channel Mixer" window: its whole body is the mixer container Mix. Each activation reads
// the mixer from the instrument again (the master volume/program block, then all sixteen
// channels), except once after its own dialogs and windows (LoadON) and after a program editor
// (DISREC: the master block only).
class MixerPWindow : public QWidget, public Setup_Menu_Module::MixerProgramView
{
    Q_OBJECT
public:
    explicit MixerPWindow(QWidget *parent = nullptr);
    ~MixerPWindow() override;

    bool LoadON = false;
    bool DISREC = false;

    MixerVyxClass &Mix() const { return *mix_; }
    void showMe();
    // Lets the user choose a mixer library and applies it to the sixteen channels.
    void LoadMIXER();
    void UpdateVolpT() { }
    bool Closed() const { return closed_; }
    // A program chosen for a zone shows on the zone's program button and category strip.
    void ShowOnMixer(qint64 zone, qint64 id, const Setup_Menu_Module::ProgramCaptions &captions) override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Event_Activate();
    void follow();

    MixerVyxClass *mix_ = nullptr;
    bool closed_ = false;
};

// The mixer window, created (and shown) on first use.
MixerPWindow &MixerP();
inline void MixerP_showMe()
{
    MixerP().showMe();
}
