#pragma once
#include <QImage>
#include <QWidget>
#include <array>

#include "params/ParamPageCanvas.h"

class Button_Class;
class EnvASRClass;

// The page of the chain's two LFOs and two ASRs: three framed groups, the twenty settings and the
// two ASR graphs, whose delay, attack and release points edit the settings they stand for.
class FXLFOCon : public ParamPageCanvas
{
    Q_OBJECT
public:
    explicit FXLFOCon(QWidget *parent = nullptr);

    // Redraws one setting from its page value, and its graph point if it has one.
    void Par_SetValueF(int number);
    EnvASRClass *EnvASR(int index) const
    {
        return index == 0 || index == 1 ? envASR_[size_t(index)] : nullptr;
    }

    // A graph's point dragged to a time: the setting it stands for takes it.
    void EnvASR_ValueChangedX(int graph, qint64 point, qint64 time);

protected:
    void PaintBackdrop(QPainter &g) override;

private:
    std::array<EnvASRClass *, 2> envASR_ {};
    std::array<QImage, 3> frames_;
};

// The window "FX ASR and LFO" on the chain being edited (ObjectModule::Cur_Chain), with its "Close"
// button. It counts as open (WindowOpen) while it is open, and goes once closed: the next opening
// is a new window with its page, buffer and graphs made afresh.
class FXALFOWindow : public QWidget
{
    Q_OBJECT
public:
    FXALFOWindow();
    ~FXALFOWindow() override;

    FXLFOCon *FXLFO() const { return page_; }
    Button_Class *ExitC() const { return exit_; }

    // Shows every setting from its page value and the window in front of the editor, which waits.
    void ShowMeF();
    // Closed and about to be deleted.
    bool Closed() const { return closed_; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FXLFOCon *page_ = nullptr;
    Button_Class *exit_ = nullptr;
    bool opened_ = false;
    bool closed_ = false;
};

// The single instance, made hidden on first use and again after it closed.
FXALFOWindow &FXALFO();
