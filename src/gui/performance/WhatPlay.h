#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

// "Layer Monitor": marks every incoming note-on above a keyboard strip and lights, for each layer
// of the program being edited on the current channel, a bar when the note lies in the layer's key
// range. Marks and bars go dark 1000 ms after the latest note. Sends nothing; destroyed when
// closed.
class WhatPlayWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSlots = 32;
    static const QColor kBack, kLit, kMark, kCleared;

    WhatPlayWindow();
    ~WhatPlayWindow() override;

    // Shows one incoming note; the channel is not compared with any.
    void SetKeyNoteSm(qint64 channel, qint64 note);
    QTimer &TimerNT() { return timerNT_; }
    // The picture with every note shown so far drawn in.
    const QImage &GGG();
    // The top-left corner of the bar of layer slot i.
    QPoint Bar(int i) const { return { CL[size_t(i)], CT[size_t(i)] }; }
    bool Closed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Event_Open();
    void TimerNT_Action();
    // Draws the notes shown since the last drawing: their marks, and the bars for the latest.
    // A burst of notes is drawn once, when it is painted.
    void drawPending();

    QImage ggg_;
    std::array<int, kSlots> CL {};
    std::array<int, kSlots> CT {};
    QTimer timerNT_;
    std::array<bool, 128> pendingMarks_ {};
    qint64 latest_ = -1;
    bool closed_ = false;
};
