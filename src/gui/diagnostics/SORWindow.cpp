#include "SORWindow.h"

#include <QPushButton>
#include <array>

#include "app/UserInterface.h"
#include "controls/WidgetPlacement.h"
#include "diagnostics/SysExComposer.h"
#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"

namespace {

// clang-format off
// Where the window puts its widgets: a caption row beside each selector, the request button below.
struct RequestPlaces
{
    std::array<WidgetPlace, 9> captions;
    WidgetPlace model, device, domain, bank, program, mode, segment, instance, function, send;
};
constexpr RequestPlaces kPlaces{
    .captions = {{
        {.left = 20, .top = 30, .width = 77, .height = 20},
        {.left = 20, .top = 60, .width = 77, .height = 20},
        {.left = 20, .top = 91, .width = 77, .height = 20},
        {.left = 20, .top = 124, .width = 77, .height = 20},
        {.left = 20, .top = 154, .width = 77, .height = 20},
        {.left = 20, .top = 179, .width = 77, .height = 20},
        {.left = 20, .top = 209, .width = 77, .height = 20},
        {.left = 20, .top = 239, .width = 77, .height = 20},
        {.left = 20, .top = 269, .width = 77, .height = 20},
    }},
    .model =    {.left = 102, .top = 29, .width = 77, .height = 20},
    .device =   {.left = 102, .top = 59, .width = 77, .height = 20},
    .domain =   {.left = 102, .top = 91, .width = 193, .height = 20},
    .bank =     {.left = 102, .top = 123, .width = 77, .height = 20},
    .program =  {.left = 102, .top = 153, .width = 77, .height = 20},
    .mode =     {.left = 102, .top = 179, .width = 193, .height = 20},
    .segment =  {.left = 102, .top = 209, .width = 193, .height = 20},
    .instance = {.left = 102, .top = 239, .width = 193, .height = 20},
    .function = {.left = 102, .top = 269, .width = 193, .height = 20},
    .send =     {.left = 20, .top = 315, .width = 226, .height = 22},
};
// clang-format on

constexpr const char *kCaptions[]
    = { "Vyx ID", "Device ID", "Domain", "Bank No", "Program No", "Mode", "Segment", "Instance", "Function" };

}  // namespace

SORWindow::SORWindow()
    : DevWindow(QStringLiteral("SOR"), QStringLiteral("sys-ex-o-rama"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    resize(315, 420);
    setMinimumSize(64, 64);
    const QStringList bytes = SysExComposer::ByteRows();
    for (size_t i = 0; i < kPlaces.captions.size(); ++i)
        label(QString::fromLatin1(kCaptions[i]), kPlaces.captions[i], 11, true);
    ComboBox1 = selector(bytes, kPlaces.model, kControlFontSize);
    ComboBox2 = selector(bytes, kPlaces.device, kControlFontSize);
    DomBox = selector(SysExComposer::DomainRows(), kPlaces.domain, kControlFontSize);
    ComboBox3 = selector(bytes, kPlaces.bank, kControlFontSize);
    ComboBox4 = selector(bytes, kPlaces.program, kControlFontSize);
    ModeBox = selector(SysExComposer::ModeRows(), kPlaces.mode, kControlFontSize);
    SegBox = selector({}, kPlaces.segment, kControlFontSize);
    InstBox = selector({}, kPlaces.instance, kControlFontSize);
    FunBox = selector({}, kPlaces.function, kControlFontSize);
    PushButton1 = button(QStringLiteral("Send Request"), kPlaces.send);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, ComboBox3);
    setTabOrder(ComboBox3, ComboBox4);
    setTabOrder(ComboBox4, DomBox);
    setTabOrder(DomBox, ModeBox);
    setTabOrder(ModeBox, SegBox);
    setTabOrder(SegBox, InstBox);
    setTabOrder(InstBox, PushButton1);
    setTabOrder(PushButton1, FunBox);
    // The selection is the row whose text the field shows, chosen from the list or typed.
    connect(DomBox, &QComboBox::currentIndexChanged, this, &SORWindow::DomBox_Change);
    connect(DomBox, &QComboBox::editTextChanged, this, &SORWindow::DomBox_Change);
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
    // The field's text is read at every keystroke and after every pick, twice for one pick (the
    // index and the text both change): only a change of the selected row refills the lists. A
    // text that matches no row is no selection, so the row chosen after it is a change again.
    const int domain = SelectedRow(*DomBox);
    if (domain == seenDomain_)
        return;
    seenDomain_ = domain;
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
