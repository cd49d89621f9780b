#include "SORWindow.h"

#include <QPushButton>

#include "app/UserInterface.h"
#include "diagnostics/SysExComposer.h"
#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"

SORWindow::SORWindow()
    : DevWindow(QStringLiteral("SOR"), QStringLiteral("sys-ex-o-rama"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    resize(315, 420);
    setMinimumSize(64, 64);
    const QStringList bytes = SysExComposer::ByteRows();
    label(QStringLiteral("Vyx ID"), 20, 30, 77, 20, 11, true);
    label(QStringLiteral("Device ID"), 20, 60, 77, 20, 11, true);
    label(QStringLiteral("Domain"), 20, 91, 77, 20, 11, true);
    label(QStringLiteral("Bank No"), 20, 124, 77, 20, 11, true);
    label(QStringLiteral("Program No"), 20, 154, 77, 20, 11, true);
    label(QStringLiteral("Mode"), 20, 179, 77, 20, 11, true);
    label(QStringLiteral("Segment"), 20, 209, 77, 20, 11, true);
    label(QStringLiteral("Instance"), 20, 239, 77, 20, 11, true);
    label(QStringLiteral("Function"), 20, 269, 77, 20, 11, true);
    ComboBox1 = selector(bytes, 102, 29, 77);
    ComboBox2 = selector(bytes, 102, 59, 77);
    DomBox = selector(SysExComposer::DomainRows(), 102, 91, 193);
    ComboBox3 = selector(bytes, 102, 123, 77);
    ComboBox4 = selector(bytes, 102, 153, 77);
    ModeBox = selector(SysExComposer::ModeRows(), 102, 179, 193);
    SegBox = selector({}, 102, 209, 193);
    InstBox = selector({}, 102, 239, 193);
    FunBox = selector({}, 102, 269, 193);
    PushButton1 = button(QStringLiteral("Send Request"), 20, 315, 226, 22);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, ComboBox3);
    setTabOrder(ComboBox3, ComboBox4);
    setTabOrder(ComboBox4, DomBox);
    setTabOrder(DomBox, ModeBox);
    setTabOrder(ModeBox, SegBox);
    setTabOrder(SegBox, InstBox);
    setTabOrder(InstBox, PushButton1);
    setTabOrder(PushButton1, FunBox);
    connect(DomBox, &QComboBox::currentIndexChanged, this, &SORWindow::DomBox_Change);
    connect(PushButton1, &QPushButton::clicked, this, &SORWindow::PushButton1_Action);

    FunBox->addItem(QStringLiteral("Request= 0"));
    ComboBox1->setCurrentIndex(int(Model_Module::Model_ID));
    ComboBox2->setCurrentIndex(int(Model_Module::Device_ID));
    ComboBox3->setCurrentIndex(0);
    ComboBox4->setCurrentIndex(0);
    DomBox->setCurrentIndex(2);
    FunBox->setCurrentIndex(0);
    ModeBox->setCurrentIndex(0);
}

void SORWindow::DomBox_Change()
{
    const int domain = DomBox->currentIndex();
    if (domain < 0)
        return;
    InstBox->clear();
    SegBox->clear();
    InstBox->addItems(SysExComposer::InstanceRows(domain));
    SegBox->addItems(SysExComposer::SegmentRows(domain));
    // The function rows are never emptied: the choice made there stays across domains.
    FunBox->addItems(SysExComposer::FunctionRows().mid(FunBox->count()));
    SegBox->setCurrentIndex(0);
    InstBox->setCurrentIndex(0);
}

void SORWindow::PushButton1_Action()
{
    SysExComposer::RequestChoice c;
    c.model = SelectedRow(*ComboBox1);
    c.device = SelectedRow(*ComboBox2);
    c.domain = SelectedRow(*DomBox);
    c.bank = SelectedRow(*ComboBox3);
    c.program = SelectedRow(*ComboBox4);
    c.mode = SelectedRow(*ModeBox);
    c.segment = SelectedRow(*SegBox);
    c.instance = SelectedRow(*InstBox);
    c.function = SelectedRow(*FunBox);
    if (const auto refusal = SysExComposer::RequestRefusal(c)) {
        UI().message(*refusal);
        return;
    }
    MIDI_Module::Send_sysex(true, SysExComposer::Request(c));
}
