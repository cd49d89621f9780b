#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

#include "DependencyList.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjSetupClass.h"

class VyxClass;

// An arrangement: a setup with the programs of its zones, or one program, together with copies
// of every object they depend on (each program's insert, aux 1 and aux 2 FX chains, each layer's
// own insert chain and algorithm). For each object it keeps the source ID, a new ID (0: keep the
// source ID), an enable flag and one row of the dependency list. It writes setup (.vstp) and
// program (.vprg) arrangement files, reads them back, chooses new IDs and sends everything to the
// instrument with the references between the objects rewritten to where they are stored.
//
// The collected copies are never changed by writing or sending: references are rewritten in
// fresh copies each time, so a second write or send after the new IDs changed is consistent.
class SetupArrangeClass
{
public:
    static constexpr int kSlots = 16;
    static constexpr int kLayers = 32;
    template <typename T> using PerSlot = std::array<T, kSlots>;
    template <typename T> using PerLayer = std::array<std::array<T, kLayers>, kSlots>;

    // The kind labels; two end in a blank that belongs to the label.
    static inline const QString kProg = QStringLiteral("PROG_");
    static inline const QString kIns = QStringLiteral("INSRT");
    static inline const QString kAux1 = QStringLiteral("AUX1");
    static inline const QString kAux2 = QStringLiteral("AUX2");
    static inline const QString kLrIns = QStringLiteral("Lr INS ");
    static inline const QString kLrAlg = QStringLiteral("Lr ALG ");
    static inline const QString kSetup = QStringLiteral("SETUP");

    // Where the factory object set the chains and algorithms are compared with comes from; the
    // shell installs it at start-up (ViewRegistry).
    class FactorySource
    {
    public:
        virtual ~FactorySource() = default;
        virtual VyxClass *FactorySet() = 0;
    };
    // The factory object set, or null (reported) when there is none.
    static VyxClass *FactorySet();

    // Source IDs.
    PerLayer<qint64> IDL_Alg {};
    PerLayer<qint64> IDL_Ins {};
    PerLayer<qint64> IDL_FXMode {};
    PerSlot<qint64> IDP_Aux1 {};
    PerSlot<qint64> IDP_Aux2 {};
    PerSlot<qint64> IDP_Ins {};
    PerSlot<qint64> IDP_PN {};
    PerSlot<qint64> IDP_PNLAYS {};
    // The copies.
    PerLayer<ObjAlgClass> Obj_Alg;
    PerSlot<ObjFXChainClass> ObjFXaux1;
    PerSlot<ObjFXChainClass> ObjFXaux2;
    PerSlot<ObjFXChainClass> ObjFXins;
    PerLayer<ObjFXChainClass> ObjFXinsLR;
    PerSlot<ObjProgramClass> ObjPrg;
    ObjSetupClass ObjSet;
    DependencyList *DepList = nullptr;  // the showing window's list; not owned
    QByteArray ArrData;  // the text of the arrangement file being read
    qint64 SetNo = 0;  // destination ID of the setup, or of the program
    // New IDs.
    PerLayer<qint64> nIDL_Alg {};
    PerLayer<qint64> nIDL_Ins {};
    PerSlot<qint64> nIDP_Aux1 {};
    PerSlot<qint64> nIDP_Aux2 {};
    PerSlot<qint64> nIDP_PN {};
    PerSlot<qint64> nIDP_Ins {};
    // Enable flags.
    PerLayer<bool> okIDL_Alg {};
    PerLayer<bool> okIDL_Ins {};
    PerSlot<bool> okIDP_Aux1 {};
    PerSlot<bool> okIDP_Aux2 {};
    PerSlot<bool> okIDP_Ins {};
    PerSlot<bool> okIDP_PN {};
    bool WriteON = false;  // a write dialog confirmed the destination
    qint64 PrgId = 0;  // the stored program a program arrangement was made from
    qint64 mCHAN = 0;  // the slot of a program arrangement's program
    qint64 SetID = 0;  // the setup a setup arrangement was made from

    // --- The model and the list.
    void Reset();
    void ClearAllnewdest();
    void EditSelectAll(bool on);
    void ObjEnable(const QString &kind, qint64 slot, qint64 layer, bool on);
    void RenameSet(const QByteArray &name);
    void RenamePrg(const QByteArray &name);
    void Reset_NewIDs();
    // The object kind code of a row label, from its first four bytes; 0 for none.
    static qint64 Det_Type(const QString &label);

    // --- Collecting from an object set.
    void Ad__Zone(VyxClass &objects, qint64 n, qint64 programId);
    void Ad_Program(qint64 n);
    void Ad__ProgramEdit(VyxClass &objects, qint64 n);
    void Ad_ProgLayObj(VyxClass &objects, qint64 n);
    void Ad_ProgInsert(VyxClass &objects, qint64 n);
    void Ad_ProgAux1(VyxClass &objects, qint64 n);
    void Ad_ProgAux2(VyxClass &objects, qint64 n);
    void Ad_LayIns(VyxClass &objects, qint64 n);
    void Ad_LayAlg(VyxClass &objects, qint64 n);

    // --- Importing from ArrData.
    void Im__Zone(qint64 n, qint64 programId);
    void Im__ProgramEdit(qint64 n);
    void Im_ProgInsert(qint64 n);
    void Im_ProgAux1(qint64 n);
    void Im_ProgAux2(qint64 n);
    void Im_LayIns(qint64 n);
    void Im_LayAlg(qint64 n);

    // --- Writing.
    bool Verify_Me();
    QByteArray RenderSTP(qint64 setupId);
    QByteArray RenderPRG(qint64 prgId);
    // A copy of the slot's program whose references name the new IDs of the objects that fills
    // says this write or send stores under them; other references keep what the program holds.
    struct Entry;
    using Fills = std::function<bool(const Entry &)>;
    ObjProgramClass ApplyNewDest(qint64 slot, const Fills &fills) const;

    // --- Destination IDs.
    void DestObj(VyxClass &objects, const QString &kind, qint64 current, qint64 slot, qint64 layer,
        qint64 row, QString name);
    bool CheckForObj(const QString &kind, qint64 candidate, qint64 slot, qint64 layer) const;
    void AssignUnused(VyxClass &objects, const QString &space);
    // Takes the new IDs from the factory copies and empties their cells: a send keeps those
    // objects and the references to them where they are, so such a new ID would take no effect.
    void ClearFactoryNewIDs();
    void MakeItSequential(const QString &kind, qint64 slot, qint64 layer, qint64 first);
    // The windows' "Assign IDs to Empty Locations": programs, FX chains and algorithms each get
    // an empty ID of the editor's store, the factory copies' taken back again.
    void AssignEmptyLocations(VyxClass &objects);

    // --- Sending.
    void SendSetupArr(bool onlyChanged);
    void SendProgramArr(bool onlyChanged);
    // Whether a program arrangement may be sent with its program at id. The instrument keeps
    // programs only in the user bank; anywhere else the user is told before anything goes out,
    // as the send would store the chains without the program.
    static bool ProgramDestinationOk(qint64 id);
    void SendProgramAudit();
    void ReloadObj(qint64 kind, qint64 id);
    void UpdateUserLists();

    // One object of the arrangement, named by its kind label, slot and layer (0 for the
    // program-level kinds). The order of Entries is the order of the rows, records and sends.
    struct Entry
    {
        QString kind;
        int slot = 0;
        int layer = 0;
    };
    static QList<Entry> EntriesOfSlot(int slot);
    qint64 SourceId(const Entry &e) const;
    qint64 TargetId(const Entry &e) const;
    qint64 *NewId(const QString &kind, qint64 slot, qint64 layer);
    const qint64 *NewId(const QString &kind, qint64 slot, qint64 layer) const;
    bool *Flag(const QString &kind, qint64 slot, qint64 layer);
    ObjImage *Copy(const Entry &e);
    const ObjImage *Copy(const Entry &e) const;
    // Whether the entry is an FX chain or algorithm whose copy equals the factory object: a send
    // leaves such a copy where the instrument already holds it.
    bool FactoryCopy(const Entry &e) const;
    static int KindCode(const QString &kind);

private:
    template <typename T>
    T *pick(const QString &kind, qint64 slot, qint64 layer, PerSlot<T> &program, PerSlot<T> &insert,
        PerSlot<T> &aux1, PerSlot<T> &aux2, PerLayer<T> &layerInsert, PerLayer<T> &layerAlg);
    bool readProgram(qint64 n, bool layerCopies);
    void addRow(const QString &kind, qint64 slot, qint64 layer, qint64 id, const QString &name,
        const QString &mark, bool bold = false);
    template <typename Image>
    void markedRow(Image &copy, const Image &factory, const QString &kind, qint64 slot, qint64 layer,
        qint64 id, const QString &name);
    void chainRow(ObjFXChainClass &copy, qint64 id, const QString &kind, qint64 slot, qint64 layer);
    void algRow(ObjAlgClass &copy, qint64 id, qint64 slot, qint64 layer);
    void fromSet(VyxClass &objects, const QString &kind, qint64 n);
    void fromText(const QString &kind, qint64 n);
    void collect(const QString &kind, qint64 n, const std::function<ObjFXChainClass(qint64)> &chainOf,
        const std::function<ObjAlgClass(qint64)> &algOf);
    ObjFXChainClass chainFromText(qint64 id) const;
    ObjAlgClass algFromText(qint64 id) const;
    bool slotOk(qint64 n) const { return n >= 0 && n < kSlots; }
    QByteArray renderSlot(int slot, bool programFile) const;
    bool sendSlots(int first, int last, bool programFlagCounts, bool onlyChanged, bool withSetup);
};
