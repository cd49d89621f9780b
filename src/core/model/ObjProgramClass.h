#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

#include "NamedImage.h"
#include "UserObjImage.h"

class VyxProgClass;

// The image of one stored program, byte for byte as the instrument keeps it:
//   0-19 name, 20-24 object stamp, 25-157 common segment (157 doubles as the first organ byte),
//   157-248 organ segment, 318-byte layers from 249, one end-of-layers byte, then the info pages,
//   the virtual parameter table, the arpeggiator (34 bytes) and pad (22 bytes) segments.
// Every offset is computed from the front on each call, so changing the layer count or a segment
// length moves the later segments at once. No accessor reads or writes past the image's end: a
// short image reads as zero or empty, and a write that does not fit is refused whole.
class ObjProgramClass : public UserObjImage
{
public:
    // Layout.
    static constexpr qint64 kCommonOffset = 25;
    static constexpr qint64 kCommonLength = 133;
    static constexpr qint64 kQrnOffset = 157;
    static constexpr qint64 kQrnLength = 92;
    static constexpr qint64 kLayerBase = 249;
    static constexpr qint64 kLayerLength = 318;
    static constexpr qint64 kMaxLayers = 32;
    static constexpr qint64 kLayerCountByte = 60;
    // Offsets within a layer: its algorithm (high and low byte) and its insert FX chain (word).
    static constexpr qint64 kLayerAlgHigh = 158;
    static constexpr qint64 kLayerAlgLow = 160;
    static constexpr qint64 kLayerFXChain = 276;
    static constexpr int kQrnMarker = 0x78;
    static constexpr int kObjectKind = 138;        // object protocol kind of a program
    static constexpr int kTemplateProgram = 999;   // the store's program new programs start from

    // Whole image.
    qint64 File_Version() const { return 0; }

    // Name and categories.
    QByteArray Name() const;
    void ReName(const QByteArray &name);
    qint64 CatM() const;
    qint64 CatS() const;
    void ReCatM(qint64 value);
    void ReCatS(qint64 value);
    bool Qrnon() const;
    qint64 FUN_Layer_Count() const;
    // The layers that are whole: no more than the image claims, no more than 32, and only as far
    // as its bytes reach.
    int WholeLayers() const;
    void Change_Layer_Count(qint64 value);

    // Segments.
    QByteArray GET_Common() const;
    QByteArray GET_Qrn() const;
    static qint64 OF_Layer(qint64 n) { return kLayerBase + kLayerLength * n; }
    QByteArray GET_Layer(qint64 n) const;
    qint64 OF_Info() const { return OF_Layer(FUN_Layer_Count()) + 1; }
    qint64 Len_Info() const;
    QByteArray GET_Info() const;
    qint64 OF_VPS() const { return OF_Info() + Len_Info(); }
    qint64 Len_VPS() const;
    QByteArray GET_VPS() const;
    qint64 OF_ARP() const { return OF_VPS() + Len_VPS(); }
    qint64 Len_ARP() const { return 34; }
    QByteArray GET_ARP() const;
    qint64 OF_PAD() const { return OF_ARP() + Len_ARP(); }
    qint64 Len_PAD() const { return 22; }
    QByteArray GET_PAD() const;

    // Layers.
    QByteArray Name_Layer(qint64 n) const;
    void ReName_Layer(qint64 n, const QByteArray &name);
    qint64 CatM_Layer(qint64 n) const;
    qint64 FUN_Alg_Layer_ID(qint64 n) const;
    qint64 FUN_FX_Layer_ID(qint64 n) const;
    qint64 FUN_FX_Layer_Type(qint64 n) const;
    bool FUN_FX_Layer_ON(qint64 n) const { return FUN_FX_Layer_Type(n) == 1; }
    qint64 FUN_FX_Layer_Route(qint64 n) const;

    // Segments in their exchange forms (packed 7-bit, closing F7) and raw.
    QByteArray EXPORT_Common() const;
    void IMPORT_Common(const QByteArray &block);
    void Stamp_Version();
    QByteArray EXPORT_Layer(qint64 n) const;
    void IMPORT_Layer(qint64 n, const QByteArray &block);
    void Stamp_Version_Layer(qint64) {}
    QByteArray EXPORT_Qrn() const;
    void IMPORT_Qrn(const QByteArray &block);
    void Stamp_Version_Qrn() {}
    void SET_Common(const QByteArray &name, const QByteArray &block);
    void SET_Qrn(const QByteArray &block);
    void SET_Layer(qint64 n, const QByteArray &block);
    // The image becomes a copy of the template program (store ID 999) named "INITIAL".
    void NEW_Program();

    // Info pages and virtual parameter table in their transfer form (head 00 00 len-hi len-lo, packed).
    QByteArray PACK_Info_Data() const;
    QByteArray PACK_VirTable_Data() const;
    QByteArray EXPORT_info() const { return OK() ? PACK_Info_Data() : Empty(); }
    void IMPORT_Info(const QByteArray &block);
    void IMPORT_VirPar(const QByteArray &block);
    void SET_Info(const QByteArray &segment);
    void Stamp_Version_Info();

    // Single parameters by number.
    qint64 PAR_GET_Common(qint64 parameter) const;
    void PAR_SET_Common(qint64 parameter, qint64 value);
    qint64 PAR_GET_Qrn(qint64 parameter) const;
    void PAR_SET_Qrn(qint64 parameter, qint64 value, bool send);
    bool GlobalsON() const;
    void Set_GlobalsON(bool on);

    // Structure edits and references to other objects.
    void Layer_Insert(qint64 position);
    void Layer_Delete(qint64 position);
    void Change_Insert(qint64 id);
    void Change_AUX1(qint64 id);
    void Change_AUX2(qint64 id);
    void Change_LayInsert(qint64 layer, qint64 id);
    void Change_LayAlg(qint64 layer, qint64 id);
    QList<qint64> Get_ObjDep_PrgFX() const;
    QList<qint64> Get_ObjDep_PrgAlg() const;
    qint64 get_Mod_A_Box(qint64 layer, qint64 item) const;
    qint64 get_Mod_B_Box(qint64 layer, qint64 item) const;
    qint64 get_Mod_C_Box(qint64 layer, qint64 item) const;
    qint64 get_Mod_D_Box(qint64 layer, qint64 item) const;

    // Sending. As a stored object over the object protocol: the store's program at the ID takes
    // the image once the instrument has acknowledged the write. Segment by segment over the edit
    // protocol: into a channel's edit buffer (ID 0, where = channel) or a stored program.
    void Send_ROM(qint64 id, bool newQueue);
    void Spool_PRG(qint64 id, qint64 where) const;
    void Send_Edit_ProgCom(qint64 where, qint64 op, bool echo) const;
    void Send_NRPN_Qrn(qint64 channel, qint64 parameter, qint64 value);
    void Write_ProgCom(qint64 id, bool) const;
    void Send_Edit_Prog_Info(qint64 where, qint64 op, const QByteArray &block);
    void Write_Prog_Info(qint64 id, const QByteArray &block);
    QByteArray Write_Qrn(qint64 id, bool) const;
    // The messages the senders above send at once, as values: the common segment into an edit
    // buffer or a stored program, the info pages likewise, and the organ segment of a stored program.
    QByteArray EditCommonMessage(qint64 where, qint64 op) const;
    QByteArray StoredCommonMessage(qint64 id) const;
    static QByteArray EditInfoMessage(qint64 where, qint64 op, const QByteArray &block);
    static QByteArray StoredInfoMessage(qint64 id, const QByteArray &block);
    QByteArray StoredQrnMessage(qint64 id) const;
    void Spool_Object(qint64 id, bool repaint, bool changedOnly) const;
    void Send_EDIT(qint64 where) const;
    void Spool_Object_USER(qint64 id) const;

    // Loading into a channel's program edit buffer. Info pages, virtual parameter table,
    // arpeggiator and pad blocks are replaced by this program's; the layer slots above its last
    // layer keep what they held, since the program does not use them. Bring_Program_Obj returns
    // the last layer index loaded (-1 for none), which the program window's layer strip shows.
    int Bring_Program_Obj(int channel, qint64 id) const;
    // Loads the name, the common block and the layers the program plays (for an organ program its
    // organ block and layer 0) and nothing else: the info pages, the virtual parameter table, the
    // arpeggiator and pad blocks, and a normal program's organ block stay as the buffer held them.
    // The id is not used.
    void Mod_Program_Obj(int channel, qint64 id) const;
    // The image of a channel's edit buffer, read back from the buffer's own file record.
    void Convert(VyxProgClass &buffer);

    // What the program properties window shows of a stored program (id 0 or below: a program
    // without a store ID); nothing for an empty image.
    struct PropertySummary
    {
        qint64 lastChecked = 0;
        QString nameCap;
        QStringList captions;   // five display lines: position and name, sub and main category
        QString setups;         // one line per setup zone that plays the program
        QString summary;        // FX chains, layers and algorithms
    };
    std::optional<PropertySummary> DisplayProgramProperty(qint64 id) const;

    // Tagged file records.
    QByteArray Format_PRG(qint64 id) const;
    // True when Format_PRG writes payload between the record's outer tags.
    bool Writes_PRG(QByteArrayView payload) const;
    // The image U_Format_PRG reads from payload, when where its tags stand proves that Writes_PRG
    // holds for that image; null when only reading and writing it back tells.
    static QByteArrayView WholeImage_PRG(
        QByteArrayView payload, qsizetype firstCloser = NamedImage::kSearchCloser);
    // The whole form's inner tags.
    static NamedImage::WholeTags WholeTags_PRG();
    // The length of the image that `bytes` begin with, as its own layer count and the counts of
    // its info pages and table give it: where the whole form's image ends, whatever its texts spell.
    // `reads`, when given, takes the places of the bytes it reads.
    static qint64 FormLength_PRG(QByteArrayView bytes, QList<qint64> *reads = nullptr);
    // True when a record (its outer tags, or a clipboard entry's head, may stand before it) is in
    // the whole form: its opener stands before any common block of the segmented form, whose
    // packed blocks may spell that opener.
    static bool IsWholeForm_PRG(QByteArrayView record);
    void U_Format_PRG(const QByteArray &record);
    void U_Format_PRG_Old(const QByteArray &record);
    // Where in a record U_Format_PRG finds the program it reads, in one read of it: a place for
    // each section it was read from (the whole form's image, or a segment), from its opener (`from`)
    // to behind its closer (`to`). From `textFrom` to `textTo` lie the bytes the program is made
    // of: a tag standing among them, blanked, makes another program. From `textTo` to `closerAt` lie
    // bytes it passes over (behind the length of a segment whose closer stands further on). The
    // rest of a place (a section's tags, or bytes that only decide where a section is looked for,
    // such as a damaged image's counts, or the opener of a section looked for and not cut and the
    // closer in front of it that ended it) may change the program or not: only reading it without
    // them tells. Bytes outside every place change nothing the read takes, whatever they spell
    // (those between the sections and behind them). None when the record holds no program.
    struct TextPlace
    {
        qsizetype from, textFrom, textTo, closerAt, to;
    };
    static QList<TextPlace> ProgramText_PRG(const QByteArray &record);
    // The program a segmented record is read into: the template program (a blank one where the
    // template holds no whole layer) cut down to its first layer.
    static ObjProgramClass ReadingStart();
    // What the segments' imports tell as they refuse a block that unpacks to `bytes` bytes: the
    // organ's, layer n's, and the info pages' and table's (whose own counts call for `counted`).
    static QString OrganRefusal(qint64 bytes);
    static QString LayerRefusal(qint64 n, qint64 bytes);
    static QString InfoRefusal(qint64 counted, qint64 bytes);
    static QString TableRefusal(qint64 counted, qint64 bytes);
    QByteArray Format_LIB(qint64 entry) const;

private:
    // Puts the layers the program plays into the buffer and shows them; the last index loaded.
    int loadLayers(VyxProgClass &buffer, int channel) const;
    void readRecord(const QByteArray &record, QList<TextPlace> *places);
    qint64 layerByte(qint64 n, qint64 offset) const;
    bool replaceSegment(qint64 offset, qint64 oldLength, const QByteArray &segment, const char *what);
    qint64 modBox(qint64 layer, qint64 item, qint64 function, qint64 first, qint64 item13) const;
    static QByteArray blankTemplate();
};
