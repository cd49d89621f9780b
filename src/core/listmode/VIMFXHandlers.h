#pragma once
#include <QtGlobal>
#include <optional>

// What the spoken FX chain picker asks of the higher floors: the active drawn control, the FX
// chain commands and the FX chain editor window's racks. Registered with the list-mode window's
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

    // The FX chain editor window's side, racks 0-15. Takes the window (made and shown when there
    // is none) and draws its chain map anew for n boxes.
    virtual void TakeChainEditor(int boxes) = 0;
    virtual bool RackExists(int rack) = 0;
    virtual void SetRackExists(int rack, bool exists) = 0;
    // Resets the rack and shows the box's FX preset in it, which asks the instrument for the box
    // unless a running box transfer holds the request back.
    virtual void SelectRackBox(int rack, qint64 preset) = 0;
    virtual void HideRack(int rack) = 0;
    // Shows or hides the rack with its top at top, counted from the top of the window.
    virtual void PlaceRack(int rack, bool shown, int top) = 0;
};

}  // namespace VIMFXHandlers
