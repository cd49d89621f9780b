#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "EditMessage.h"
#include "EditsInFlight.h"
#include "LayerIntClass.h"

class ObjProgramClass;

// The program edit buffer: the editor's copy of the program in one MIDI channel's edit buffer of
// the instrument. Blocks are kept exactly as they travel (unpacked), beside the values that the
// editor pages show. Index arguments out of range throw std::out_of_range through .at().
class VyxProgClass
{
public:
    static constexpr int kLayerSlots = 33;       // layers 0-32
    static constexpr int kMaxLayers = 32;        // a program has at most 32 layers
    static constexpr int kCommonValues = 201;    // CMN_E 0-200
    static constexpr int kCommonSize = 133;
    static constexpr int kOrganSize = 92;
    static constexpr int kNameField = 20;
    static constexpr uchar kOrganMark = 0x78;    // common byte 132 of a tonewheel-organ program

    // What the layer summary strip of the program window shows for one layer.
    struct LayerSummary
    {
        QByteArray name;
        qint64 keyMap1 = 0;
        qint64 keyMap2 = 0;             // 0 when the layer is not stereo: the caption is cleared
        QString gain;
        qint64 lowKey = 0;
        qint64 highKey = 0;
        std::array<qint64, 6> asr{};    // ASR 1 delay, attack, release; ASR 2 delay, attack, release
    };

    qint64 ProgramLayerNo = 0;
    qint64 ProgramCatS = 0;
    qint64 ProgramCatM = 0;
    std::array<qint64, kLayerSlots> LayerCatM{};
    std::array<qint64, kLayerSlots> LayerCatS{};
    std::array<qint64, kCommonValues> CMN_E{};
    QByteArray DAT_C;
    std::array<QByteArray, kLayerSlots> Alg_Data;
    bool Qrnon = false;
    bool GlobalsON = false;
    QByteArray DAT_K;
    QByteArray DAT_I;
    qint64 ID_Aux1 = 0;
    qint64 ID_Aux2 = 0;
    qint64 ID_Insert = 0;
    std::array<qint64, kLayerSlots> ID_LayInsert{};
    std::array<qint64, kLayerSlots> LayFXMode{};
    std::array<qint64, kLayerSlots> ID_Alg{};
    qint64 P_VersionMj = 0;
    qint64 P_VersionMn = 0;
    QByteArray pName;
    std::array<LayerIntClass, kLayerSlots> LAY_X;
    // Per layer, the edits an answer of the instrument may not hold yet, by parameter slot.
    std::array<EditsInFlight, kLayerSlots> LayerEdits;
    QByteArray DAT_VPS;
    QByteArray DAT_ARP;
    QByteArray DAT_PAD;

    VyxProgClass() = default;

    // Names
    QByteArray ProgramName() const;
    void Rename(const QByteArray &name) { pName = name; }
    void SetAlgData(int layer, const QByteArray &data) { Alg_Data.at(layer) = data; }

    // Common block
    void SetCommonEXP();
    void CollectCommon();
    void Unpack_Common(const QByteArray &data);
    void CopyFrom_Common(const QByteArray &name, const QByteArray &block);
    QByteArray PackCommon() const;

    // Organ block
    QByteArray PackQrn() const;
    void UpDateQrn(int parameter, qint64 value, bool send);
    void Unpack_Qrn(const QByteArray &data);
    void CopyFrom_Qrn(const QByteArray &block) { DAT_K = QByteArray(block.constData(), block.size()); }
    void Display_Qrn(int channel);

    // Info block and FX and algorithm assignment
    void Unpack_Info(const QByteArray &data);
    QByteArray Pack_Info() const;
    void CopyFrom_Info(const QByteArray &block) { DAT_I = QByteArray(block.constData(), block.size()); }
    void Change_Insert(qint64 id);
    void Change_AUX1(qint64 id);
    void Change_AUX2(qint64 id);
    void Change_LayInsert(int layer, qint64 id);
    void Change_LayAlg(int layer, qint64 id);

    // Record text
    QByteArray Format_PRG(int id);
    // Why the record Format_PRG writes, read into a buffer of its own as a .vpr or a clipboard
    // entry is read, would not give this program back, in words for the user's message; empty when
    // every block that buffer holds is this buffer's, so that it writes the same record. A writer
    // asks before anything is written.
    QString RecordDamage(int id);
    void U_Format_PRG(const QByteArray &record);
    void U_Format_PRG_no(const QByteArray &text, int id);

    // Sending: the messages that write the program into a channel's edit buffer (id 0) or a
    // stored program ID, in the order they go out.
    std::vector<SpoolItem> SpoolItems(int id, int channel);
    void Send(int channel, int id, bool newQueue);
    void Spool(int id, int channel);

    // Display
    void Display_Common(int channel);
    // The five lines of the program windows' display: name, main and sub category, then
    // "Layers:" and the count when the program-common window shows a normal program.
    QStringList CommonCaptions(bool programWindow) const;
    // The three lines of the layer editor's display: number and name, layer category, empty.
    QStringList LayerCaptions(int layer) const;
    // The channel's header (bank and number of its program, then the name) and the caption of its
    // button in the channel bar.
    QString ChannelHeader(int channel) const;
    QString ChannelButtonCaption(int channel) const;
    void Bring_Program(int channel);
    void Display_Layer(int channel, int layer);
    void Set_Summary(int channel, int layer);
    LayerSummary Summary(int layer) const;
    void GetProgramProperty(QStringList &list);

    // Layer slots
    QByteArray PackLayer(int layer);
    void Set_Layer(int layer, const QByteArray &block);
    void Unpack_Layer(int layer, const QByteArray &data);
    void CopyFrom_Layer(int layer, const QByteArray &block) { Set_Layer(layer, block); }
    // The instrument's answer for a layer: unpacked, with the edits its request predates laid over
    // it (while an Echo of LayerEdits stands, the editor's own image handed back: taken as it is).
    void Answer_Layer(int layer, const QByteArray &data);
    // Layer parameter slot took value: sent, its message left; else it waits to leave.
    void LayerEdited(int layer, int slot, qint64 value, bool sent);

    // Whole programs
    void CopyFrom_VyxProgClass(const VyxProgClass &source);
    void CopyFrom_Obj(const ObjProgramClass &program);

    // Virtual parameter table, arpeggiator and pad blocks
    QByteArray Render_Obj() const;
    void CopyFrom_VPS(const QByteArray &block) { DAT_VPS = QByteArray(block.constData(), block.size()); }
    void CopyFrom_ARP(const QByteArray &block) { DAT_ARP = QByteArray(block.constData(), block.size()); }
    void CopyFrom_PAD(const QByteArray &block) { DAT_PAD = QByteArray(block.constData(), block.size()); }
    void Unpack_VPTB(const QByteArray &data);
    QByteArray Pack_VPS() const;
    void Display_VPT(int channel);
    // The channel's virtual parameter table takes these info pages.
    void Display_Info(int channel);
    void Get_Mod_Source() {}

    // The number of layer slots a loop over the program's layers may visit: ProgramLayerNo as far
    // as the slots reach, so that a count from outside never indexes past them.
    int UsedLayers() const;
    // The MIDI channel whose edit buffer this is, or -1 for a buffer that is not on a channel.
    int OwnChannel() const;

private:
    void Set_LayerDataEXP(int layer);
};

// A name brought to exactly n bytes: cut when longer, padded with NUL bytes when shorter.
QByteArray NameField(const QByteArray &name, int n);
// The name bytes before the first NUL (all of them when there is none).
QByteArray NameBeforeNul(const QByteArray &field);
