// The mixer container's channel blocks, library texts, toolbar commands and menus.
#include "MixerVyxClass.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/MixCatClass.h"
#include "controls/PopupMenu.h"
#include "files/Orf_FileM_Module.h"
#include "fx/FXSelect.h"
#include "mainwindow/ChannelCon.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/ProgSelect.h"
#include "master/MasterEQCOMP.h"
#include "master/Master_AFX.h"
#include "midi/MIDI_Module.h"
#include "mixer/ChanButClass.h"
#include "mixer/MixComp.h"
#include "mixer/Mix_Files.h"
#include "mixer/Mix_Module.h"
#include "mixer/MixerStrip.h"
#include "mixer/MixerWindow.h"
#include "params/ParamDomain.h"
#include "program/SlidWin.h"
#include "protocol/Master_Module.h"

namespace {

// In the modes other than 0, ChannelSet writes a channel's program through control 93 of domain
// 713, with the channel as the zone.
constexpr int kSetupDomain = 713, kZoneProgram = 93;

// The host window's one-shot switches, when the container sits in the mixer window.
MixerPWindow *host(const QWidget *container)
{
    // Null when the container sits in a window of another class, so callers test the result before
    // using it.
    return qobject_cast<MixerPWindow *>(container->window());
}

// Event_Activate uses the flag up: the next activation of the mixer window takes the focus, clears
// LoadON and requests nothing. A command that opens another window calls this first, so that
// coming back does not read the whole mixer again.
void setLoadON(const QWidget *container)
{
    if (MixerPWindow *w = host(container))
        w->LoadON = true;
}

struct Item
{
    QString caption;  // "-" a separator
    // popUp returns 0 for a dismissed menu, so an item that can be chosen needs another tag.
    int tag;
};

// Shows a menu of items at a screen point; the chosen item's tag, or 0.
int popUp(const std::vector<Item> &items, const QPoint &at)
{
    QMenu menu;
    for (const Item &item : items) {
        if (item.caption == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        menu.addAction(item.caption)->setData(item.tag);
    }
    // The chosen action belongs to the local menu, so its tag is read out before the function
    // returns.
    QAction *chosen = PopupMenu::exec(menu, at);
    return chosen ? chosen->data().toInt() : 0;
}

// Tags 1 to 16 are channel numbers counted from one, and callers subtract 1 for the index. Tag 17
// stands for all channels and is left out when its caption is empty.
std::vector<Item> channelItems(const QString &prefix, const QString &all)
{
    std::vector<Item> items;
    for (int n = 1; n <= 16; ++n)
        items.push_back({ prefix + QString::number(n), n });
    if (!all.isEmpty()) {
        items.push_back({ QStringLiteral("-"), 0 });
        items.push_back({ all, 17 });
    }
    return items;
}

// Below the toolbar button that was clicked: x and dy are the release point in the button, dy
// measured from its bottom edge.
QPoint belowButton(qint64 x, qint64 dy)
{
    // QmsBut reports y less its own height, so dy is negative and subtracting it moves down. With
    // a button 20 high whose top left is at (100, 200), a release at (15, 6) gives x 15 and dy
    // -14; the cursor at (115, 206) then yields (100, 220), the button's lower left corner. The
    // cursor is read now, so call this while handling the release, before a menu opens.
    return QCursor::pos() - QPoint(int(x), int(dy));
}

// Takes the index from 0, not the menu tag, and does nothing while there is no channel bar.
void selectChannel(int channel)
{
    if (ChannelCon *bar = HMAIN().SETCH)
        bar->ChanButClick(channel);
}

}  // namespace

// --- channel blocks

MixerChannelBlock::Channel MixerVyxClass::ChannelState(int channel) const
{
    // The arrays are indexed without a check, so callers must pass 0 to 15. Program and organ mode
    // come from the shared tables, everything else from the strip.
    MixerChannelBlock::Channel c;
    const MixComp *strip = chnV_[size_t(channel)];
    c.program = Declaration_Module::CUR_Prg[size_t(channel)];
    c.organ = Declaration_Module::Qrn_MODE[size_t(channel)];
    c.sendType1 = strip->ShownValue(MixerStrip::kSendType1);
    c.sendType2 = strip->ShownValue(MixerStrip::kSendType2);
    // The values shown, not the strip's travel: sends above 100 and chains above 2560 are kept as
    // they are.
    for (const MixerStrip::Control &k : MixerStrip::kStrip)
        c.values[size_t(k.index)] = strip->ShownValue(k.parameter);
    return c;
}

// Gives an empty array for a channel outside 0 to 15.
QByteArray MixerVyxClass::ChannelGet(int channel) const
{
    if (channel < 0 || channel > 15)
        return {};
    return MixerChannelBlock::ChannelGet(channel, ChannelState(channel));
}

// Copy and save pack under record number 0, and paste and LoadMIXER ask LoadMix for that same
// number.
QByteArray MixerVyxClass::PackMixer(int mixer) const
{
    std::array<MixerChannelBlock::Channel, 16> channels;
    for (int i = 0; i < 16; ++i)
        channels[size_t(i)] = ChannelState(i);
    return MixerChannelBlock::PackMixer(mixer, channels);
}

bool MixerVyxClass::ChannelSet(int channel, const QByteArray &block, bool send)
{
    // Decoding and the range check come before the first change, so a refused block leaves the
    // channel as it was.
    const std::optional<MixerChannelBlock::Channel> c = MixerChannelBlock::Decode(block);
    if (!c || channel < 0 || channel > 15)
        return false;
    // A block of program 0 (a channel copied before any program was chosen, or a zeroed block)
    // still changes the program and shows its values, but sends none of them.
    if (c->program < 1)
        send = false;
    // In mode 0 the program change goes to the channel itself. In the other modes it is written to
    // the setup zone of the same number; with no setup domain, or with program 0, that write is
    // skipped, yet the steps below still run.
    if (Declaration_Module::Vyx_Mode == 0) {
        Master_Module::COM_ChangeProgram(channel, c->program);
    } else if (ParamDomain *setup = ParamDomain::Find(kSetupDomain); setup && c->program >= 1) {
        // The zone's program control takes 1-5120 only.
        setup->Change(ParamAt { .zone = channel }, kZoneProgram, c->program);
    }
    // The channel's button names the new program whether or not it is the current channel.
    SetPrgChannel(channel, c->program);
    Declaration_Module::Qrn_MODE[size_t(channel)] = c->organ;
    // The send types go ahead of the strip values, the same order as in SendChannel, where a new
    // unit clears its send.
    xMIX_Parameter(channel, MixerStrip::kSendType1, c->sendType1, send);
    xMIX_Parameter(channel, MixerStrip::kSendType2, c->sendType2, send);
    for (const MixerStrip::Control &k : MixerStrip::kStrip)
        xMIX_Parameter(channel, k.parameter, c->values[size_t(k.index)], send);
    return true;
}

bool MixerVyxClass::LoadMix(const QByteArray &text, int mixer)
{
    // Block i goes to channel i. All blocks are found before the first is applied, and the result
    // depends on whether there were any.
    const MixerChannelBlock::Found found = MixerChannelBlock::FindRecord(text, mixer);
    for (size_t i = 0; i < found.blocks.size(); ++i) {
        ChannelSet(int(i), found.blocks[i], true);
        // Lets waiting events run after each channel, so the columns can repaint during a long
        // load. Other handlers can therefore run between two channels.
        QCoreApplication::processEvents();
    }
    if (!found.error.isEmpty())
        UI().message(found.error);
    return !found.blocks.empty();
}

void MixerVyxClass::SendChannel(int channel)
{
    MixComp *strip = ChnV(channel);
    if (!strip)
        return;
    // Taken before the first goes: a new unit clears its send in the buffer, and the strip then
    // shows the buffer's.
    const MixerChannelBlock::Channel c = ChannelState(channel);
    // The types must go first: a send value sent before its unit changed would be cleared by the
    // change.
    strip->SendParameter(MixerStrip::kSendType1, c.sendType1);
    strip->SendParameter(MixerStrip::kSendType2, c.sendType2);
    for (const MixerStrip::Control &k : MixerStrip::kStrip)
        strip->SendParameter(k.parameter, c.values[size_t(k.index)]);
}

// --- handlers

void MixerVyxClass::ChanBut_showPRBanks(int channel)
{
    ProgSelect().ShowMe(QByteArrayLiteral("CMix"), channel, 0);
}

void MixerVyxClass::ChanBut_showEdit(int channel)
{
    // Marks the coming trip to a program editor, so the next activation with an output present
    // does not request all sixteen channels.
    if (MixerPWindow *w = host(this))
        w->DISREC = true;
    selectChannel(channel);
    if (ProgBankCon *banks = HMAIN().BANKSPRG)
        banks->BarButPClick(3, 0, 0);
}

// Down is one flag for the whole container, not one per channel, so all sixteen headers are
// repainted along with it.
void MixerVyxClass::ButCH_MouseDown()
{
    Down = true;
    update();
    for (QWidget *h : butCH_)
        h->update();
}

// The channel is selected before Down is lifted, and the repaint is requested once both have
// changed.
void MixerVyxClass::ButCH_MouseUp(int channel)
{
    selectChannel(channel);
    Down = false;
    update();
    for (QWidget *h : butCH_)
        h->update();
}

// Codes come from the buttons' CommandFlag. The release point is passed on just to the commands
// that open a menu beneath the button; unknown codes are ignored.
void MixerVyxClass::ToolB_QmsButAct(qint64 command, qint64 x, qint64 y)
{
    switch (command) {
    case 80:
        CommandMenuLoad();
        break;
    case 81:
        CommandMenuSave();
        break;
    case 82:
        CommandMenuCopy(x, y);
        break;
    case 83:
        CommandMenuPaste(x, y);
        break;
    case 84:
        CommandMenuDump(x, y);
        break;
    case 85:
        CommandMenuInit(x, y);
        break;
    case 86:
        CommandMenuEffect();
        break;
    case 87:
        CommandMenuEQC();
        break;
    case 88:
        CommandMenuControls(x, y);
        break;
    case 100:
        showFileMenu();
        break;
    default:
        break;
    }
}

// This click brings no release point, so the menu's place is taken from the button's own lower
// left corner. From there it shares the road of command 88.
void MixerVyxClass::ButCN_Click()
{
    const QPoint at = butCN_->mapToGlobal(QPoint(0, butCN_->height()));
    ChooseChannelThen(at);
}

void MixerVyxClass::CommandMenuControls(qint64 x, qint64 y)
{
    ChooseChannelThen(belowButton(x, y));
}

// Dismissing the menu changes nothing: the selection, LoadON and the window follow only a real
// choice.
void MixerVyxClass::ChooseChannelThen(const QPoint &at)
{
    const int tag = popUp(channelItems(QStringLiteral("Channel "), {}), at);
    if (tag < 1 || tag > 16)
        return;
    selectChannel(tag - 1);
    setLoadON(this);
    SlidWin().show();
}

void MixerVyxClass::CommandMenuEffect()
{
    setLoadON(this);
    Master_AFX_ShowMe();
}

void MixerVyxClass::CommandMenuEQC()
{
    setLoadON(this);
    MasterEQCOMP().show();
}

// The window does the work: its LoadMIXER holds LoadON while the file is chosen, then calls back
// into LoadMix with record 0.
void MixerVyxClass::CommandMenuLoad()
{
    if (MixerPWindow *w = host(this))
        w->LoadMIXER();
}

void MixerVyxClass::CommandMenuSave()
{
    Mix_Module::Save_Single_Mixer(PackMixer(0), true, QString());
}

void MixerVyxClass::CommandMenuCopy(qint64 x, qint64 y)
{
    std::vector<Item> items;
    for (int n = 1; n <= 16; ++n)
        items.push_back({ QStringLiteral("Copy Channel ") + QString::number(n) + QStringLiteral("  ")
                + chanBut_[size_t(n - 1)]->nCaption,
            n });
    items.push_back({ QStringLiteral("-"), 0 });
    items.push_back({ QStringLiteral("Copy All Channels "), 17 });
    const int tag = popUp(items, belowButton(x, y));
    // The whole mixer and the single channel have separate clipboards, so copying one leaves the
    // other in place. A dismissed menu returns 0 and touches neither.
    if (tag == 17)
        Mix_Module::COPY_MIXER = PackMixer(0);
    else if (tag >= 1 && tag <= 16)
        Mix_Module::COPY_MIXER_CH = ChannelGet(tag - 1);
}

void MixerVyxClass::CommandMenuPaste(qint64 x, qint64 y)
{
    const int tag
        = popUp(channelItems(QStringLiteral("Paste to Channel "), QStringLiteral("Paste to All Channels ")),
            belowButton(x, y));
    // An empty or too short clipboard is passed over without a message. A single block may go to
    // another channel than its source: copied from channel 3 and pasted with tag 10, it is applied
    // to index 9. For tag 17 the size test is just a first sieve, as LoadMix still checks the
    // whole record.
    if (tag == 17 && Mix_Module::COPY_MIXER.size() >= MixerChannelBlock::kBlockSize)
        LoadMix(Mix_Module::COPY_MIXER, 0);
    else if (tag >= 1 && tag <= 16 && Mix_Module::COPY_MIXER_CH.size() >= MixerChannelBlock::kBlockSize)
        ChannelSet(tag - 1, Mix_Module::COPY_MIXER_CH, true);
}

void MixerVyxClass::CommandMenuDump(qint64 x, qint64 y)
{
    // Tag 99 lies outside the 1 to 17 that channelItems gives out, so receiving cannot be mistaken
    // for a send.
    std::vector<Item> items { { QStringLiteral("Receive All Channels"), 99 }, { QStringLiteral("-"), 0 } };
    for (const Item &i : channelItems(QStringLiteral("Send Channel "), QStringLiteral("Send All Channels ")))
        items.push_back(i);
    const int tag = popUp(items, belowButton(x, y));
    if (tag == 99) {
        // A false result is answered with the no-instrument text; sending, below, works from the
        // values the strips show.
        if (!Mix_Module::Start_Request_Mixer())
            UI().message(MIDI_Module::NoInstrumentText());
    } else if (tag == 17)
        for (int i = 0; i < 16; ++i)
            SendChannel(i);
    else if (tag >= 1 && tag <= 16)
        SendChannel(tag - 1);
}

void MixerVyxClass::CommandMenuInit(qint64 x, qint64 y)
{
    const int tag = popUp(
        channelItems(QStringLiteral("Initialize Channel "), QStringLiteral("Initialize All Channels ")),
        belowButton(x, y));
    if (tag == 17)
        for (int i = 0; i < 16; ++i)
            InitChannel(i);
    else if (tag >= 1 && tag <= 16)
        InitChannel(tag - 1);
}

void MixerVyxClass::InitChannel(int channel)
{
    MixComp *strip = chnV_[size_t(channel)];
    // These are positions in kStrip, not parameter numbers; each is looked up for its parameter
    // and sent as 0. Program, send types and the other controls stay as they are.
    for (const int control : { 4, 8, 12, 11 })
        strip->SendParameter(MixerStrip::kStrip[size_t(control)].parameter, 0);
}
