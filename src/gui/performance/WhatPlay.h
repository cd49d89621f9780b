#pragma once
#include <QImage>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

// "Layer Monitor": marks every incoming note-on above a keyboard strip and lights, for each layer
// the program-common window's layer summary shows, a bar when the note lies in the layer's key
// range. Marks and bars go dark 1000 ms after the latest note. Sends nothing; destroyed when
// closed.
class WhatPlayWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSlots = 32;
    static const QColor kBack, kLit, kMark, kCleared;

    // A layer's key range, low and high key.
    struct Range
    {
        qint64 keyL;
        qint64 keyR;
    };
    // The key ranges of the layers of the layer summary, layer 1 first, read at each note. The
    // program-common window installs it; it makes that window when there is none.
    static inline std::function<QList<Range>()> LayerSummary;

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
    // Whether each layer's bar lights for the latest note, not drawn yet (none: nothing to draw).
    std::optional<QList<bool>> pendingBars_;
    bool closed_ = false;
};
