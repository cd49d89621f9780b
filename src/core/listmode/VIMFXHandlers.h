#pragma once
#include <QtGlobal>
#include <optional>

// What the spoken FX chain picker asks of the higher floors: the active drawn control, the FX
// chain commands and the FX chain editor's box requests. Registered with the list-mode window's
// parts (ViewRegistry); a call with nothing registered is reported missing.
namespace VIMFXHandlers {

// The editor's active drawn control as the picker needs it: common is the program-common
// parameter it stands for (84, 96, 108 ...; -1 for any other control) and value that parameter's
// value on the current channel.
struct ActiveControl
{
    qint64 common = -1;
    qint64 value = 0;
};
class PickerView
{
public:
    virtual ~PickerView() = default;
    // Nothing when no drawn control is active.
    virtual std::optional<ActiveControl> Active() = 0;
    // Makes the context's chain buffer current, enters its boxes and asks the instrument for the
    // chain.
    virtual void EditFXChain(qint64 context, qint64 layer) = 0;
    // Asks the instrument for one box of the current chain, unless a running box transfer or the
    // FX chain editor (which lays out and asks for its own boxes) does it.
    virtual void AskBox(int box) = 0;
};

}  // namespace VIMFXHandlers
