#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The algorithm bank menus as data, and their actions that need no window: copying a layer's
// algorithm with the MOD settings of its four DSP blocks to the algorithm clipboard, and pasting
// the clipboard into a layer with or without them. The Edit menu's algorithm copy and paste use
// the same actions.
namespace Alg_Menu_Module {

struct MenuItem
{
    QString caption;
    int tag;  // 0: no action
};

enum FileTag { kSaveBank = 3, kLoadBank = 4 };
enum MidiTag { kReceiveFactoryBank = 1, kReceiveUserBank = 2, kSendBank = 3 };
enum EditTag { kNoAction = 0, kCopyAlgorithm = 1, kPasteAlgorithm = 2, kPasteWithMod = 3 };

inline constexpr qint64 kAlgorithmKind = 200;  // algorithms in the receive and transmit dialogs
inline constexpr qint64 kFactoryBank = 0;
inline constexpr qint64 kUserBank = 8;
inline constexpr int kFileDialogBank = 1;  // the bank-file dialog of algorithms

QList<MenuItem> FileItems();
QList<MenuItem> MidiItems();
// Copy, then the two pastes while the clipboard holds text, or one item without caption.
QList<MenuItem> EditItems(const QByteArray &clipboard);

// The algorithm text of a layer of a channel's edit buffer: that layer's own algorithm, packed as
// it is sent, and its MOD settings. Empty for a channel or layer that does not exist. No layer's
// algorithm changes.
QByteArray CopyText(int channel, int layer);
// The algorithm clipboard := CopyText, when there is one.
void CopyAlgorithm(int channel, int layer);
// Sends the clipboard's algorithm into the layer; with MOD settings, first sets the layer's MOD
// settings from it and afterwards sends the layer too. An empty clipboard does nothing; one that
// is not a whole algorithm text is refused (a line in the diagnostics log). True when something was sent.
bool PasteAlgorithm(int channel, int layer, const QByteArray &clipboard, bool withMod);
// A whole algorithm text: the record of a packed algorithm (28 septets and F7) under id 0000,
// followed by the 60 MOD bytes.
bool IsAlgorithmText(const QByteArray &text);

}  // namespace Alg_Menu_Module
