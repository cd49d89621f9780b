#include "FXBoxReplies.h"

#include "FXBoxSteps.h"
#include "FX_menu_Module.h"
#include "RecFX_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/UserInterface.h"
#include "model/FXChainClass.h"
#include "model/New_FXModule.h"
#include "protocol/Error_Handlers.h"

namespace FXBoxReplies {

namespace {

using FXBoxSteps::Header;

void askBox(qint64 box)
{
    RecFX_Module::AskChainBox(box);
}

// The holder whose kept headers the running step compares: the move's, or the clipboard's.
std::shared_ptr<FXBoxObjClass> holder()
{
    return RecFX_Module::FlagX == 111 ? FX_menu_Module::Exchange_FXBox : FX_menu_Module::Copy_FXBox;
}

// The acknowledgement the step waits for: the paste's by its code, the move's by the last message
// its holder sent (a new holder for every move, so nothing of an earlier one counts).
Header waiting()
{
    switch (RecFX_Module::FlagX) {
    case 114:
        return Header::BoxA;
    case 116:
        return Header::Base;
    case 111:
        if (const auto move = FX_menu_Module::Exchange_FXBox) {
            if (!move->Err_Mess_Base.isEmpty())
                return Header::Base;
            if (!move->Err_Mess_B.isEmpty())
                return Header::BoxB;
            if (!move->Err_Mess_A.isEmpty())
                return Header::BoxA;
        }
        return Header::None;
    default:
        return Header::None;
    }
}

FXBoxSteps::State state()
{
    return { .code = RecFX_Module::FlagX,
        .waiting = waiting(),
        .a = RecFX_Module::Exchange_A,
        .b = RecFX_Module::Exchange_B };
}

const QByteArray &kept(const FXBoxObjClass &box, Header h)
{
    static const QByteArray none;
    switch (h) {
    case Header::BoxA:
        return box.Err_Mess_A;
    case Header::BoxB:
        return box.Err_Mess_B;
    case Header::Base:
        return box.Err_Mess_Base;
    case Header::None:
        break;
    }
    return none;
}

// The kept header a reply answers; the awaited one first, should two headers be alike.
Header matched(const QByteArray &reply, const FXBoxObjClass *box, Header awaited = Header::None)
{
    if (!box)
        return Header::None;
    if (awaited != Header::None && Error_Handlers::CompareERR(reply, kept(*box, awaited)))
        return awaited;
    if (Error_Handlers::CompareERR(reply, box->Err_Mess_A))
        return Header::BoxA;
    if (Error_Handlers::CompareERR(reply, box->Err_Mess_B))
        return Header::BoxB;
    if (Error_Handlers::CompareERR(reply, box->Err_Mess_Base))
        return Header::Base;
    return Header::None;
}

void fail(const QString &text, bool readBack)
{
    Diagnostics::log(text);
    RecFX_Module::Close();
    emit NOTIFY().statusText(text);
    UI().message(text);
    if (readBack)
        FX_menu_Module::ReceiveFX(0, 0, 0);
}

// Carries out one transition. What it sends or opens may start a new sequence, so nothing here
// reads the state after the action.
void apply(const FXBoxSteps::Transition &t, const FXChainClass *chain)
{
    RecFX_Module::FlagX = t.next.code;
    const auto exchange = FX_menu_Module::Exchange_FXBox;
    const auto copy = FX_menu_Module::Copy_FXBox;
    using FXBoxSteps::Do;
    switch (t.action) {
    case Do::Nothing:
        if (!t.running)
            RecFX_Module::Close();
        break;
    case Do::AskBox:
        askBox(t.box);
        break;
    case Do::TakeFirst:
        if (chain)
            exchange->TakeBox(*chain, 0, int(t.next.a));
        askBox(t.box);
        break;
    case Do::TakeSecond:
        exchange->Exchange(t.next.a, t.next.b);
        break;
    case Do::TakeBoth:
        if (chain)
            exchange->TakeBox(*chain, 0, int(t.next.a));
        askBox(t.box);
        exchange->Exchange(t.next.a, t.next.b);
        break;
    case Do::AskBoxAndClose:
        askBox(t.box);
        RecFX_Module::Close();
        break;
    case Do::TakeClipboard:
        if (chain) {
            FX_menu_Module::Copy_FXBox = std::make_shared<FXBoxObjClass>();
            FX_menu_Module::Copy_FXBox->TakeBox(*chain, 0, int(t.next.a));
        }
        RecFX_Module::Close();
        break;
    case Do::SendPasteBox:
        if (copy)
            copy->Paste_Send_Box();
        break;
    case Do::SendPasteBase:
        if (copy)
            copy->Paste_Send_Base();
        break;
    case Do::SendMoveBoxB:
        exchange->Exchange_Send_Box_B();
        break;
    case Do::SendMoveBase:
        exchange->Exchange_Send_Base();
        break;
    case Do::Reread:
        FX_menu_Module::ReceiveFX(t.rereadCode, exchange->ToBX_A, exchange->ToBX_B);
        break;
    case Do::Close:
        RecFX_Module::Close();
        break;
    case Do::Fail:
        fail(t.failure, t.readBack);
        break;
    }
}

void step(const FXBoxSteps::Input &input, const FXChainClass *chain = nullptr)
{
    if (!New_FXModule::RecFX_ON)
        return;
    apply(FXBoxSteps::Next(state(), input), chain);
}

}  // namespace

void Receive_Edit_FX_Chain(const FXChainClass &chain)
{
    // The base answers the chain request whoever takes it: it is not asked again.
    RecFX_Module::BaseAnswered();
    FX_menu_Module::ChainShown();
    if (!New_FXModule::RecFX_ON)
        return;
    const FXBoxSteps::Input base { .event = FXBoxSteps::Event::Base,
        .othersAwaited = RecFX_Module::AwaitsBoxes() };
    // The FX modulation window, when open, takes the base (through the buffer's change signal):
    // no status and no step of a box operation. A plain re-read (the one a modulation's box
    // change starts) still ends when nothing more of it is to come, or it would wait for boxes
    // nobody asks for and be told abandoned.
    if (VIEWS().IsOpen(OpenViews::FXMODWin)) {
        if (RecFX_Module::FlagX == 0)
            step(base, &chain);
        return;
    }
    RecFX_Module::SetStatus(QStringLiteral("Base: ") + QString::fromLatin1(chain.ChainName()));
    step(base, &chain);
}

void Receive_Edit_FX_ChainBox(const FXChainClass &chain, int box)
{
    if (!New_FXModule::RecFX_ON)
        return;
    const bool awaited = RecFX_Module::BoxAnswered(box);
    const bool othersAwaited = RecFX_Module::AwaitsBoxes();
    RecFX_Module::SetStatus(QStringLiteral("Receiving FX Box: %1").arg(box + 1));
    FXBoxSteps::Input in { .event = FXBoxSteps::Event::Box,
        .box = box,
        .lastBox = chain.NoOfBoxes() - 1,
        .lastAwaited = awaited && !othersAwaited,
        .othersAwaited = othersAwaited };
    // The move holds the second box before the step decides whether both are there.
    if (RecFX_Module::FlagX == 111 && waiting() == Header::None && box == RecFX_Module::Exchange_B) {
        FX_menu_Module::Exchange_FXBox->TakeBox(chain, 1, box);
        const auto &held = FX_menu_Module::Exchange_FXBox->DATAX;
        in.bothHeld = !held[0].isEmpty() && !held[1].isEmpty();
    }
    step(in, &chain);
}

void Handle_FX_Step(const QByteArray &reply)
{
    const auto box = holder();
    step({ .event = FXBoxSteps::Event::Acknowledged, .matched = matched(reply, box.get(), waiting()) });
}

void Handle_FX_Refusal(const QByteArray &reply)
{
    // An import goes out in one go while its window is open; its refusal is told at once, and the
    // box menu reads the chain back when that window closes.
    if (const auto import = FX_menu_Module::Import_FXBox;
        import && matched(reply, import.get()) != Header::None) {
        FX_menu_Module::Import_FXBox.reset();
        const QString text = QStringLiteral("The instrument refused the FX box transfer (Pasting Box %1)")
                                 .arg(import->ToBX_A + 1);
        Diagnostics::log(text);
        UI().message(text);
        return;
    }
    const auto box = holder();
    step({ .event = FXBoxSteps::Event::Refused, .matched = matched(reply, box.get(), waiting()) });
}

void Silence()
{
    // The opening read of the chain, its base never come, leaves the buffer holding whatever an
    // earlier read left there, perhaps another chain: the window shows an empty chain instead. A
    // read again of the chain the window shows already keeps it, edits and all.
    const bool unread = New_FXModule::RecFX_ON && RecFX_Module::FlagX == 0 && !RecFX_Module::BaseArrived()
        && !FX_menu_Module::ShowsChain();
    step({ .event = FXBoxSteps::Event::Silence });
    if (unread)
        FX_menu_Module::ShowUnreadChain();
}

void Closed()
{
    step({ .event = FXBoxSteps::Event::Closed });
}

}  // namespace FXBoxReplies
