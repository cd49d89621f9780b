#include "SORCWindow.h"

#include <QLabel>
#include <QPushButton>

#include "app/UserInterface.h"
#include "diagnostics/SysExComposer.h"
#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"

SORCWindow::SORCWindow()
    : DevWindow(QStringLiteral("SORC"), QStringLiteral("sys-ex-com-o-rama"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    resize(485, 355);
    const QStringList bytes = SysExComposer::ByteRows();
    const struct Row
    {
        const char *label;
        int top;
    } rows[] = {{"Vyx ID", 29}, {"Device ID", 59}, {"Domain", 91}, {"Data 1", 123}, {"Data 2", 155},
                {"Data 3", 188}, {"Data 4", 222}, {"Data 5", 256}, {"Data 6", 290}};
    for (const Row &r : rows)
        label(QString::fromLatin1(r.label), 20, r.top, 77, 20, 11, true);
    ComboBox1 = selector(bytes, 102, 29, 77);
    ComboBox2 = selector(bytes, 102, 59, 77);
    DomBox = selector(SysExComposer::DomainRows(), 102, 91, 193);
    for (int k = 0; k < 6; ++k) {
        ComboD[k] = selector(bytes, 102, rows[3 + k].top, 77);
        ComboD[k]->setCurrentIndex(0);
    }
    for (int n = 0; n < 7; ++n) {
        PushB[n] = button(QStringLiteral("Send Request"), 316, rows[2 + n].top, 114, 22);
        connect(PushB[n], &QPushButton::clicked, this, [this, n] { PushB_Action(n); });
    }
    StaticText9 = label(QStringLiteral("Message Sent:"), 20, 314, 120, 20, 11, true);
    StaticText10 = label(QStringLiteral("-"), 150, 314, 300, 20);
    StaticText11 = label(QStringLiteral("Message Received:"), 20, 335, 120, 20, 11, true);
    StaticText12 = label(QStringLiteral("-"), 150, 335, 300, 20);
    for (QLabel *l : {StaticText9, StaticText10, StaticText11, StaticText12})
        l->hide();
    ComboBox1->setCurrentIndex(int(Model_Module::Model_ID));
    ComboBox2->setCurrentIndex(int(Model_Module::Device_ID));
    DomBox->setCurrentIndex(2);
}

void SORCWindow::PushB_Action(int n)
{
    SysExComposer::CommandChoice choice;
    choice.model = SelectedRow(*ComboBox1);
    choice.device = SelectedRow(*ComboBox2);
    choice.domain = SelectedRow(*DomBox);
    for (int k = 0; k < 6; ++k)
        choice.data[k] = SelectedRow(*ComboD[k]);
    if (const auto refusal = SysExComposer::CommandRefusal(choice, n)) {
        UI().message(*refusal);
        return;
    }
    MIDI_Module::Send_sysex(true, SysExComposer::CommandRequest(choice, n));
}
