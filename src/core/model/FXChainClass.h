#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "EditsInFlight.h"
#include "ModelSender.h"

class ObjFXChainClass;

// The editor's working copy of one FX chain, in the form in which the instrument exchanges it
// for its chain edit buffer: one base message and one message per box. The message texts are
// kept as they came, so they can be written and sent back byte for byte; beside them the
// unpacked blocks and the tables derived from them.
//
// The buffers of Declaration_Module::VyxChain are indexed by chain context: 0-31 the chain of
// layer n, 32 program Aux 1, 33 Aux 2, 34 Insert.
class FXChainClass
{
public:
    static constexpr int kBoxes = 16;
    static constexpr int kModEntries = 33;

    FXChainClass() { Constructor(); }

    QByteArray Chain;                           // 20 name bytes, packed base block, F7
    QByteArray DAT_C;                           // the unpacked base block
    std::array<QByteArray, kBoxes> ChainBox;    // packed box block and F7; empty until received
    std::array<QByteArray, kBoxes> DAT_X;       // unpacked box blocks
    std::array<int, kBoxes> FXID{};             // FX preset id of each box
    std::array<QByteArray, kBoxes> FXBOXNAME;   // name of that preset
    std::array<int, kBoxes> FXAlg{};
    std::array<int, kBoxes> NoOfBoxParam{};
    std::array<int, kBoxes> POffset{};
    std::array<QByteArray, kBoxes> AlgCat;
    std::array<int, kModEntries> ModExists{};   // box of modulation slot n, -1 when empty
    std::array<int, kModEntries> ModNo{};       // parameter of slot n, -1 when empty
    std::array<int, kModEntries> ModAdj{};
    std::array<int, kModEntries> ModSrc{};
    std::array<int, kModEntries> ModDph{};
    bool ROM = false;

    // The user's edits of the base and of each box, and the texts the editor sent whole, laid
    // again over the answers to the requests that left before them (see EditsInFlight). The
    // requests for the base and each box are counted by them as they leave (see BlockKeepers).
    EditsInFlight BaseEdits;
    std::array<EditsInFlight, kBoxes> BoxEdits;

    // What a chain loaded from a stored image had beyond the edit form: the body bytes before
    // the base block and the info part behind the boxes. Empty for a chain from the instrument.
    QByteArray ImageHead;
    QByteArray ImageInfo;
    bool FromImage = false;

    void Constructor();
    // Loads a base text (20 name bytes, packed base block, F7) for a chain context. The boxes of
    // another chain are dropped (see acceptBase). A base too short for its own box table, or with
    // more than 16 boxes, is refused and leaves the buffer as it was.
    bool SetChain(const QByteArray &text, int context);
    // Loads the text of box n (packed block and F7).
    bool SetChainBox(const QByteArray &text, int box);
    // The base text, or the text of box n, left whole for the chain edit buffer: what the
    // instrument answers to a request that left before it holds it all the same.
    void BaseSent(const QByteArray &text) { BaseEdits.BlockSent(text); }
    void BoxSent(int box, const QByteArray &text);
    // One edit of a base parameter: written into the buffer, then sent as a parameter message.
    // A base text handed to SetChain is an answer of the instrument, unless an Echo of BaseEdits
    // stands; so is a box text handed to SetChainBox, unless one of that box's does.
    void UpdChain(int offset, int value);
    // The message of that edit on a channel: the chain's own domain and layer, the offset's SEG,
    // INS and PAG, the value as given; none for an offset without an address or a buffer
    // of no chain context.
    std::optional<ModelSender::Parameter> ChainMessage(qint64 channel, int offset, int value) const;
    // Keeps an edit of parameter param of box n (sent by the FX parameter controls) in the box
    // block and its text, so that what is saved, copied or sent again carries it. False when the
    // box has no such parameter word.
    bool UpdBox(int box, int param, int value);
    QByteArray ChainName() const;
    int NoOfBoxes() const;
    QByteArray GET_MODS() const;
    QByteArray GET_MOD(int slot) const;

    // Tagged record of the buffer (the content of a single-chain file): the base text and the
    // text of every box below the box count, byte for byte. Empty for a buffer never loaded.
    QByteArray Format_FXC(int id) const;
    // Reads such a record into the buffer for the current chain context.
    void U_Format_FXC(const QByteArray &text);
    // Why a text written of this buffer (its record, or a clipboard entry that holds it) would not
    // give the buffer back when read as U_Format_FXC reads it, in words for the user; empty when
    // the base and every box read back byte for byte. A name may spell the tags.
    QString TextDamage(const QByteArray &text) const;

    // Queues the chain's messages on the send queue. id above 0: the stored chain id
    // (boxes first, then the base); id 0: the chain edit buffer of context on the current
    // channel (the base first, then the boxes), never a stored chain. The texts go out as the
    // buffer holds them.
    void Spool(int id, int context);
    // Spools the chain (on a new spool when asked) and starts sending with the small progress window.
    void Send_FX(int id, int context, bool newSpool);

    // Loads the chain of a stored image into the buffer as if it had been received: the base
    // and box texts are the packed edit forms of the image.
    bool LoadImage(ObjFXChainClass &image);

    // The chain context this buffer stands for: its index among the editor's chain buffers,
    // otherwise the context it was last loaded for, otherwise the current one.
    int OwnContext() const;

private:
    // keepEdits: the edits kept are of the chain this base is (made since its program was taken).
    bool acceptBase(const QByteArray &text, bool keepEdits = false);
    bool acceptBox(const QByteArray &text, int box);
    void readBase();
    void clearBox(int box, bool keepEdits = false);
    // The box's values to the racks and its arrival to the windows.
    void showBox(int box);
    // Writes a base value into the block and its text, nothing sent.
    void writeBase(int offset, int value);
    // Writes a box parameter into the block and its text; false when the box has no such word.
    bool writeBox(int box, int param, int value);
    int boxCount() const;   // the box count, never beyond the 16 boxes the tables have

    int context_ = -1;
};
