/*
 * Draws the zone summary strips from the shared Off_Line_Module::ZoneSum, which each strip reads
 * by its index whenever it paints. The widgets keep no copy of the zone values, only their own
 * marks for sounding keys. A change signal makes ZoneSummaryStrips show or hide its strips and
 * repaint them.
 */
#include "ZoneSummaryClass.h"

#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/Off_Line_Module.h"

namespace {

// at() checks the index and throws when it is out of range.
const Off_Line_Module::ZoneStrip &state(int index) { return Off_Line_Module::ZoneSum.at(size_t(index)); }

QString keyName(qint64 key)
{
    if (key < 0 || key > 127)
        return QStringLiteral("-");
    return Key_Piano_Module::KEYLIST(key);
}

QString category(qint64 id)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    if (!store || id < 0 || id >= VyxClass::kStoreEntries)
        return {};
    return Program_Banks_Module::CategoryMainName(store->Program(int(id)).CatM());
}

}  // namespace

// Starts hidden; the container's refresh() decides from the shared state whether the strip
// appears.
ZoneSummaryClass::ZoneSummaryClass(int index, QWidget *parent) : QWidget(parent), index_(index)
{
    setVisible(false);
}

void ZoneSummaryClass::SetZone(const std::array<qint64, 5> &values)
{
    // Writes to the shared entry, so other readers of ZoneSum see the change too, but only this
    // widget is repainted here.
    Off_Line_Module::ZoneSum.at(size_t(index_)).SetZone(values);
    update();
}

QByteArray ZoneSummaryClass::mProgName() const { return state(index_).mProgName; }

QStringList ZoneSummaryClass::texts() const
{
    const Off_Line_Module::ZoneStrip &s = state(index_);
    if (!s.Shown)
        return {};
    // Program 300 gives "B2 044" (300 / 128 = 2, remainder 44) and "0300"; channel 0 reads "Chn:
    // 1". paintEvent relies on this order and on all eight entries being present.
    return {QStringLiteral("%1.").arg(index_ + 1),
            QStringLiteral("B%1 %2").arg(s.ProgramID / 128).arg(s.ProgramID % 128, 3, 10, QLatin1Char('0')),
            QStringLiteral("%1").arg(s.ProgramID, 4, 10, QLatin1Char('0')),
            QString::fromLatin1(s.mProgName),
            category(s.ProgramID),
            QStringLiteral("Chn: %1").arg(s.Channel + 1),
            keyName(s.LowKey),
            keyName(s.HighKey)};
}

void ZoneSummaryClass::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QStringList t = texts();
    // A cleared strip shows just its background; its key marks are kept, though not drawn.
    if (t.isEmpty())
        return;
    p.setPen(palette().color(QPalette::Text));
    const int h = height();
    // Columns: number, bank and number, ID, name, category, channel; the key range at the right.
    static constexpr int kColumns[] = {4, 30, 90, 130, 270, 350};
    for (int i = 0; i < 6; ++i)
        p.drawText(QRect(kColumns[i], 0, 130, h), Qt::AlignVCenter | Qt::AlignLeft, t[i]);
    const int kbX = 440, kbW = 52, kbH = h - 8;
    p.drawText(QRect(kbX - 34, 0, 32, h), Qt::AlignVCenter | Qt::AlignRight, t[6]);
    p.drawText(QRect(kbX + kbW + 4, 0, 40, h), Qt::AlignVCenter | Qt::AlignLeft, t[7]);
    // The keyboard spans the 128 keys; the zone's range is filled.
    const QRect keys(kbX, 4, kbW, kbH);
    p.drawRect(keys);
    const Off_Line_Module::ZoneStrip &s = state(index_);
    const qint64 lo = std::clamp<qint64>(s.LowKey, 0, 127), hi = std::clamp<qint64>(s.HighKey, 0, 127);
    if (hi >= lo) {
        // The right edge is taken from the key after the last, so that key is included: keys 60 to
        // 71 fill from 464 to 469. Key 60 alone gives 464 for both edges, hence the minimum width
        // of 1.
        const int x0 = kbX + int(lo * kbW / 128), x1 = kbX + int((hi + 1) * kbW / 128);
        p.fillRect(QRect(x0, 5, qMax(1, x1 - x0), kbH - 1), palette().color(QPalette::Highlight));
    }
    // Drawn last, so the marks lie on top of the range. With 128 keys on 52 pixels, neighbours can
    // share a position: keys 60 and 61 both start at 464.
    for (int key = 0; key < 128; ++key)
        if (keys_.test(size_t(key)))
            p.fillRect(QRect(kbX + key * kbW / 128, 5, 2, kbH - 1), QColor(0xE2, 0xA7, 0x1D));
}

void ZoneSummaryClass::SetKeyNoteSm(int key, bool on)
{
    if (key < 0 || key > 127)
        return;
    keys_.set(size_t(key), on);
    update();
}

void ZoneSummaryClass::ResetKeys()
{
    keys_.reset();
    update();
}

ZoneSummaryStrips::ZoneSummaryStrips(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < int(strips_.size()); ++i) {
        strips_[size_t(i)] = new ZoneSummaryClass(i, this);
        layout->addWidget(strips_[size_t(i)]);
    }
    // Takes up the spare height, keeping the visible strips together at the top.
    layout->addStretch();
    connect(&NOTIFY(), &Notify::setupZoneStripsChanged, this, &ZoneSummaryStrips::refresh);
    // The strips were created hidden, so the current state is applied once without waiting for a
    // signal.
    refresh();
}

void ZoneSummaryStrips::refresh()
{
    for (ZoneSummaryClass *strip : strips_) {
        // Visible decides whether the strip takes a row in the layout, while Shown, read in
        // texts(), decides whether it has content.
        strip->setVisible(state(strip->index()).Visible);
        strip->update();
    }
}
