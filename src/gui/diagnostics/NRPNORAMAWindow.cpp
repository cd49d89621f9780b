#include "NRPNORAMAWindow.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/UserInterface.h"
#include "midi/MIDI_Module.h"
#include "protocol/NRPN_Module.h"

NRPNORAMAWindow::NRPNORAMAWindow()
    : DevWindow(QStringLiteral("NRPNORAMA"), QStringLiteral("NRPN-O-RAMA"),
                Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setFixedSize(530, 232);
    label(QStringLiteral("Channel:"), 20, 10, 70, 20);
    QStringList channels;
    for (int i = 0; i < 16; ++i)
        channels.append(QStringLiteral("Channel %1").arg(i + 1));
    ChnBox = selector(channels, 100, 8, 120);
    ChnBox->setCurrentIndex(0);
    const char *const captions[] = {"Domain", "Layer", "Struct", "Inst", "ParamId:", "Value:"};
    for (int i = 0; i < 6; ++i) {
        const int top = 42 + 30 * i;
        label(QString::fromLatin1(captions[i]), 20, top, 72, 20);
        TP[i] = new QLineEdit(QStringLiteral("0"), this);
        TP[i]->setGeometry(100, top, 80, 22);
        TP[i]->installEventFilter(this);
        ScrollP[i] = new QScrollBar(Qt::Horizontal, this);
        ScrollP[i]->setGeometry(190, top + 3, 238, 16);
        ScrollP[i]->setRange(i == 5 ? -127 : 0, i == 5 ? 255 : 127);
        ScrollP[i]->setSingleStep(1);
        ScrollP[i]->setPageStep(20);
        ScrollP[i]->setValue(0);
        ScrollP[i]->setFocusPolicy(Qt::StrongFocus);
        connect(ScrollP[i], &QScrollBar::valueChanged, this, [this, i] { ScrollP_ValueChanged(i); });
    }
    BevelButton1 = button(QStringLiteral("Send"), 440, 42 + 30 * 4 + 15, 70, 22);
    connect(BevelButton1, &QPushButton::clicked, this, &NRPNORAMAWindow::PushNRPN);
}

void NRPNORAMAWindow::ScrollP_ValueChanged(int i)
{
    TP[i]->setText(QString::number(ScrollP[i]->value()));
    if (i == 5)
        PushNRPN();
}

void NRPNORAMAWindow::TP_KeyDown(int i)
{
    // The key is not in the text yet: the field's number so far moves the bar.
    const int v = MIDI_Module::LeadingNumber(TP[i]->text());
    if (v < ScrollP[i]->minimum() || v > ScrollP[i]->maximum())
        return;
    ScrollP[i]->setValue(v);
}

void NRPNORAMAWindow::PushNRPN()
{
    const qint64 value = ScrollP[5]->value();
    const int channel = SelectedRow(*ChnBox);
    if (channel < 0) {
        // A typed text that names no channel would address another kind of message.
        UI().message(QStringLiteral("Select Channel!"));
        return;
    }
    const NRPN_Module::ValuePair pair = NRPN_Module::Split(value);
    NRPN_Module::Send_NRPN(channel, ScrollP[0]->value(), ScrollP[1]->value(), ScrollP[2]->value(),
                           ScrollP[3]->value(), ScrollP[4]->value(), pair.msb, pair.lsb);
}

bool NRPNORAMAWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        for (int i = 0; i < 6; ++i)
            if (watched == TP[i])
                TP_KeyDown(i);
    return DevWindow::eventFilter(watched, event);
}
