#include "SORCWindow.h"

#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/UserInterface.h"
#include "controls/WidgetPlacement.h"
#include "diagnostics/SysExComposer.h"
#include "midi/MIDI_Module.h"
#include "model/Model_Module.h"

namespace {

// clang-format off
// Where the window puts its widgets: a caption row beside each selector, a send button beside the
// domain and each data selector, and the sent and received lines below (hidden).
struct CommandPlaces
{
    std::array<WidgetPlace, 9> captions;
    WidgetPlace model, device, domain;
    std::array<WidgetPlace, 6> data;
    std::array<WidgetPlace, 7> send;
    WidgetPlace sentCaption, sent, receivedCaption, received;
};
constexpr CommandPlaces kPlaces{
    .captions = {{
        {.left = 20, .top = 29, .width = 77, .height = 20},
        {.left = 20, .top = 59, .width = 77, .height = 20},
        {.left = 20, .top = 91, .width = 77, .height = 20},
        {.left = 20, .top = 123, .width = 77, .height = 20},
        {.left = 20, .top = 155, .width = 77, .height = 20},
        {.left = 20, .top = 188, .width = 77, .height = 20},
        {.left = 20, .top = 222, .width = 77, .height = 20},
        {.left = 20, .top = 256, .width = 77, .height = 20},
        {.left = 20, .top = 290, .width = 77, .height = 20},
    }},
    .model =  {.left = 102, .top = 29, .width = 77, .height = 20},
    .device = {.left = 102, .top = 59, .width = 77, .height = 20},
    .domain = {.left = 102, .top = 91, .width = 193, .height = 20},
    .data = {{
        {.left = 102, .top = 123, .width = 77, .height = 20},
        {.left = 102, .top = 155, .width = 77, .height = 20},
        {.left = 102, .top = 188, .width = 77, .height = 20},
        {.left = 102, .top = 222, .width = 77, .height = 20},
        {.left = 102, .top = 256, .width = 77, .height = 20},
        {.left = 102, .top = 290, .width = 77, .height = 20},
    }},
    .send = {{
        {.left = 316, .top = 91, .width = 114, .height = 22},
        {.left = 316, .top = 123, .width = 114, .height = 22},
        {.left = 316, .top = 155, .width = 114, .height = 22},
        {.left = 316, .top = 188, .width = 114, .height = 22},
        {.left = 316, .top = 222, .width = 114, .height = 22},
        {.left = 316, .top = 256, .width = 114, .height = 22},
        {.left = 316, .top = 290, .width = 114, .height = 22},
    }},
    .sentCaption =     {.left = 20, .top = 314, .width = 120, .height = 20},
    .sent =            {.left = 150, .top = 314, .width = 300, .height = 20},
    .receivedCaption = {.left = 20, .top = 335, .width = 120, .height = 20},
    .received =        {.left = 150, .top = 335, .width = 300, .height = 20},
};
// clang-format on

constexpr const char *kCaptions[]
    = { "Vyx ID", "Device ID", "Domain", "Data 1", "Data 2", "Data 3", "Data 4", "Data 5", "Data 6" };

}  // namespace

SORCWindow::SORCWindow()
    : DevWindow(QStringLiteral("SORC"), QStringLiteral("sys-ex-com-o-rama"),
                Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    resize(485, 355);
    const QStringList bytes = SysExComposer::ByteRows();
    for (size_t i = 0; i < kPlaces.captions.size(); ++i)
        label(QString::fromLatin1(kCaptions[i]), kPlaces.captions[i], 11, true);
    ComboBox1 = selector(bytes, kPlaces.model, kControlFontSize);
    ComboBox2 = selector(bytes, kPlaces.device, kControlFontSize);
    DomBox = selector(SysExComposer::DomainRows(), kPlaces.domain, kControlFontSize);
    for (int k = 0; k < 6; ++k) {
        ComboD[k] = selector(bytes, kPlaces.data[size_t(k)], kControlFontSize);
        ComboD[k]->setCurrentIndex(0);
    }
    for (int n = 0; n < 7; ++n) {
        PushB[n] = button(QStringLiteral("Send Request"), kPlaces.send[size_t(n)], kControlFontSize);
        connect(PushB[n], &QPushButton::clicked, this, [this, n] { PushB_Action(n); });
    }
    StaticText9 = label(QStringLiteral("Message Sent:"), kPlaces.sentCaption, 11, true);
    StaticText10 = label(QStringLiteral("-"), kPlaces.sent);
    StaticText11 = label(QStringLiteral("Message Received:"), kPlaces.receivedCaption, 11, true);
    StaticText12 = label(QStringLiteral("-"), kPlaces.received);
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
