#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "FXChainLayout.h"
#include "NamedImage.h"
#include "ObjImage.h"

class FXChainClass;

// The image of one stored FX chain (object kind 156): 20-byte name, then the body with the
// base block, the boxes and the info part (layout in FXChainLayout). Besides the image it keeps
// tables derived from it, recomputed by the operations that need them.
class ObjFXChainClass : public ObjImage
{
public:
    static constexpr int kKind = 156;

    // Derived from the image by Set_Par_Obj (box layout) and Set_Par_Box / Set_Par_Box_src (FX).
    struct BoxTables
    {
        int Box_Count = 0;
        std::array<int, 17> Box_Offset{};
        std::array<int, 17> Box_Len{};
        std::array<int, 16> Box_IDno{};
        int OFF_INFO = 0;
        std::array<int, 16> FXAlg{};
        std::array<int, 16> NoOfBoxParam{};
        std::array<QByteArray, 16> AlgCat;
        std::array<QByteArray, 17> ChainMap_Caption;
        std::array<std::array<int, FXChainLayout::kMaxBoxParams>, 17> FBX_PAR{};
    };

    ObjFXChainClass() = default;
    ObjFXChainClass(const ObjFXChainClass &other);
    ObjFXChainClass &operator=(const ObjFXChainClass &other);
    ObjFXChainClass(ObjFXChainClass &&) = default;
    ObjFXChainClass &operator=(ObjFXChainClass &&) = default;

    QByteArray mDATA;   // null until an image is sent as a user object
    bool ROM = false;

    void Constructor() { DATA = QByteArray(); }
    void PUT(const QByteArray &body, const QByteArray &head) { DATA = head + body; }
    void mCopyFrom(const QByteArray &image) { mDATA = QByteArray(image.constData(), image.size()); }
    bool OK() const { return !DATA.isEmpty(); }
    QByteArray Name() const;
    void ReName(const QByteArray &name);

    // Tagged record: "FX***Data>" id "FX*-*Data>" image "<FX*-*Data" "<FX***Data" id.
    QByteArray Format_FXC(int id) const;
    // True when Format_FXC writes payload between the record's outer tags.
    bool Writes_FXC(QByteArrayView payload) const;
    // The image U_Format_FXC reads from payload, when where its tags stand proves that Writes_FXC
    // holds for that image; null when only reading and writing it back tells.
    static QByteArrayView WholeImage_FXC(
        QByteArrayView payload, qsizetype firstCloser = NamedImage::kSearchCloser);
    // The whole form's inner tags.
    static NamedImage::WholeTags WholeTags_FXC();
    void U_Format_FXC(const QByteArray &record);

    // Structure (see FXChainLayout).
    int OFS_BASE() const { return FXChainLayout::BaseOffset(DATA); }
    void Set_Par_Obj();
    int FUN_Box_Count();
    QByteArray GET_BASE();
    QByteArray GET_BOX(int box);
    QByteArray GET_MODS();
    QByteArray GET_INFO();
    QByteArray FXBOXNAME(int box) const;
    // Shows box's FX algorithm, as the tables hold it, in rack box of the FX chain editor and in
    // the extra FX rack window's rack; the block and the flag are not used.
    void SetChainBox(const QByteArray &block, int box, bool flag) const;

    // FX tables of one box: algorithm, parameter count, category and parameter values.
    void Set_Par_Box(int box);
    // Algorithm and category only.
    void Set_Par_Box_src(int box);

    // The chain's modulations as the modulation page shows them: for every slot in use a line
    // begun by the end-of-line, "B o x  " and the box, and, when the page has a box for that slot,
    // parameter, adjust, depth and source. Empty slots clear the page's FX algorithm of the slot.
    // valueText(k) is the text the page's control k shows for its value (New_FXModule::FX_MODX of
    // the FX area passes the page's own).
    QByteArray FX_MODX(const std::function<QByteArray(int k)> &valueText);

    // Builds the image of a chain held in an edit buffer: name and base as the buffer holds them
    // (its edits included), its boxes, and what the buffer kept of the image it was loaded from.
    // False, and the image unchanged, when the buffer has no base or lacks one of its boxes.
    bool Convert(const FXChainClass &chain);

    // Sending through the object-transfer protocol (see NamedObjImage for the common rules).
    void Spool_Object(int id, bool onlyIfChanged);
    // The same write, always; the store's chain at id records it in its mDATA.
    void Spool_Object_USER(int id);
    void SendMe(int id);
    void Send_ROM(int id, bool newSpool);

    const BoxTables &Tables() const;

private:
    BoxTables &tables();
    // Reads the box's algorithm and category into the tables; the box's block, empty (and the
    // tables untouched) when the chain has no such box.
    QByteArray boxAlgorithm(int box, FXChainLayout::AlgFields &alg);
    void queueWrite(int id, bool user) const;

    std::unique_ptr<BoxTables> tables_;   // made on first use: the store holds 7001 chains
};
