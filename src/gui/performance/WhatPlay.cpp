/*
 * Keeps one picture of note marks and layer bars and paints it on demand. SetKeyNoteSm just
 * records a note and restarts the timer; the next paint, a call of GGG() or the timeout draws what
 * is pending. The timeout then darkens marks and bars. Bar positions are worked out once, in
 * Event_Open.
 */
#include "WhatPlay.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <utility>

#include "app/Notify.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "params/Win_Key_Down.h"
#include "performance/NoteMonitorMarks.h"

const QColor WhatPlayWindow::kBack(0x0F, 0x22, 0x37);
// A bar is kLit when the latest note is in its layer's range, kBack when it is not, and kCleared
// after the timeout.
const QColor WhatPlayWindow::kLit(0x00, 0x84, 0x84);
const QColor WhatPlayWindow::kMark(0x00, 0xFF, 0xFF);
const QColor WhatPlayWindow::kCleared(0x11, 0x27, 0x40);

namespace {

// Centred in the 100 x 8 frame: 3 + 94 + 3 and 2 + 4 + 2.
constexpr int kBarWidth = 94;
constexpr int kBarHeight = 4;

}  // namespace

WhatPlayWindow::WhatPlayWindow()
    : QWidget(nullptr,
        Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("WhatPlay"));
    setWindowTitle(QStringLiteral("Layer Monitor"));
    setFixedSize(270, 240);
    timerNT_.setSingleShot(true);
    timerNT_.setInterval(NoteMonitorMarks::kClearMs);
    connect(&timerNT_, &QTimer::timeout, this, &WhatPlayWindow::TimerNT_Action);
    connect(&NOTIFY(), &Notify::noteMonitorMark, this, [this](int channel, int note) {
        if (WindowOpen<WhatPlayWindow>())
            SetKeyNoteSm(channel, note);
    });
    // Comes after setFixedSize, because the picture takes the window's size.
    Event_Open();
}

WhatPlayWindow::~WhatPlayWindow()
{
    SingleWindows::MarkClosed(this);
}

void WhatPlayWindow::Event_Open()
{
    SingleWindows::MarkOpen(this);
    ggg_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    ggg_.fill(kBack);
    QPainter g(&ggg_);
    g.drawImage(0, 7, SkinPictures::Get(QStringLiteral("uOct127")));
    // Two columns of 16, 12 pixels apart: slot 5 starts at (30, 105), slot 21 at (160, 105).
    for (int i = 0; i < kSlots / 2; ++i) {
        CL[size_t(i)] = 30;
        CL[size_t(i + 16)] = 160;
        CT[size_t(i)] = CT[size_t(i + 16)] = 45 + 12 * i;
    }
    QFont f = font();
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    for (int j = 0; j < kSlots; ++j)
        g.drawText(CL[size_t(j)] - 18, CT[size_t(j)] + 8, QString::number(j + 1) + QLatin1Char('.'));
    g.setPen(QColor(0x6C, 0x6C, 0x6C));
    g.setBrush(Qt::NoBrush);
    // A 1-pixel outline of a w x h rectangle covers w + 1 columns: 99 x 7 gives frames 100 x 8.
    for (int k = 0; k < kSlots; ++k)
        g.drawRoundedRect(CL[size_t(k)], CT[size_t(k)], 99, 7, 2, 2);
    // Until here the arrays held the frames' corners; now they hold the bars', slot 0 moving from
    // (30, 45) to (33, 47). Numbers and frames must be drawn before this.
    for (int i = 0; i < kSlots; ++i) {
        CL[size_t(i)] += 3;
        CT[size_t(i)] += 2;
    }
}

void WhatPlayWindow::SetKeyNoteSm(qint64, qint64 note)
{
    // The note indexes the 128 marks, so anything outside is dropped.
    if (note < 0 || note > 127)
        return;
    // Marks add up until drawn, while the bars are replaced by the latest note's.
    pendingMarks_[size_t(note)] = true;
    // The layers as the summary shows them when the note arrives.
    QList<bool> lit;
    if (LayerSummary)
        for (const Range &r : LayerSummary())
            lit.append(NoteMonitorMarks::LayerLit(r.keyL, r.keyR, note));
    pendingBars_ = std::move(lit);
    update();
    timerNT_.start();
}

const QImage &WhatPlayWindow::GGG()
{
    drawPending();
    return ggg_;
}

void WhatPlayWindow::drawPending()
{
    // Marks are set together with the bars, so without bars no mark is waiting either.
    if (!pendingBars_)
        return;
    QPainter g(&ggg_);
    for (int n = 0; n < 128; ++n)
        if (std::exchange(pendingMarks_[size_t(n)], false))
            g.fillRect(NoteMonitorMarks::MarkX(n), 0, 2, 5, kMark);
    // Slots above the summary's last layer keep their colour.
    const QList<bool> lit = *std::exchange(pendingBars_, std::nullopt);
    for (int i = 0; i < lit.size() && i < kSlots; ++i)
        g.fillRect(CL[size_t(i)], CT[size_t(i)], kBarWidth, kBarHeight, lit[i] ? kLit : kBack);
}

void WhatPlayWindow::TimerNT_Action()
{
    // Uses up what is pending first; otherwise a later paint would light it after the clearing,
    // with no timer running to darken it.
    drawPending();
    QPainter g(&ggg_);
    g.fillRect(0, 0, 270, 6, kCleared);
    update(0, 0, 270, 6);
    for (int i = 0; i < kSlots; ++i) {
        g.fillRect(CL[size_t(i)], CT[size_t(i)], kBarWidth, kBarHeight, kCleared);
        update(CL[size_t(i)], CT[size_t(i)], kBarWidth, kBarHeight);
    }
}

void WhatPlayWindow::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    SingleWindows::MarkClosed(this);
    // Deletion follows later, so the timer must not fire in between.
    timerNT_.stop();
    QWidget::closeEvent(event);
}

void WhatPlayWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void WhatPlayWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kBack);
    // GGG() closes its own painter on the picture before it is read here.
    p.drawImage(0, 0, GGG());
}
