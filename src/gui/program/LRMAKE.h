#pragma once
#include <QWidget>

#include <array>

#include "program/LayerOverviewRules.h"

class Button_Class;
class ParameterLAYM;

// The layer overview: one master Level control that shifts the Level of every layer of the
// current channel's program by the same amount, keeping the differences between the layers, with
// buttons to receive and write the program and to open the layer-parameter matrix on either page.
class LRMAKEWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kLevel = 76;

    explicit LRMAKEWindow(QWidget *parent = nullptr);
    ~LRMAKEWindow() override;

    qint64 CCount = 0;  // the program's last layer

    Button_Class *ButC(int index) const;
    ParameterLAYM *ParLM(int index) const { return index == 0 ? master_ : nullptr; }

    // Fills the window for the current channel's program whose last layer is `count` (master at 0,
    // a new snapshot), asks the instrument for the program and shows the window.
    void ShowSelf(qint64 count);
    // A layer's Level arrived: remembered, a new snapshot, and shown in the matrix's Level row.
    void UpdateControls(qint64 layer);
    // Asks the instrument for the current channel's whole program behind the small receive window.
    void ReceiveData();

    void ButC_Click(int index);
    void ParLM_ValueChanged(qint64 value);
    void ParLM_GroupChanged(const std::array<qint64, LayerOverviewRules::kLayers> &values);
    bool Event_KeyDown(const QByteArray &key);

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    qint64 storedLevel(qint64 layer) const;
    // The matrix's value row of `layer`, when it is open and shows the Level.
    void showInMatrix(qint64 layer, qint64 value);

    std::array<Button_Class *, 4> buttons_ {};
    ParameterLAYM *master_ = nullptr;
    bool closed_ = false;
};

// The layer overview, created on first use.
LRMAKEWindow &LRMAKE();
