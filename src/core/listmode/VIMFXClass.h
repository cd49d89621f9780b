#pragma once
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class ListBox;

// The spoken list mode's FX chain picker. It owns no window: it records which FX place is being
// chosen for (the FX context globals and a title), opens that place's chain on the instrument and
// lists the chain's boxes, one spoken row each, in a list box of the list-mode window. It follows
// the chain buffer while it exists: each chain that arrives lays out the FX chain editor window's
// racks, each box that arrives refreshes its row.
class VIMFXClass
{
public:
    static constexpr int kRacks = 16;
    static constexpr int kShown = 5;  // racks shown at once
    static constexpr int kFirstTop = 68, kPitch = 103;

    VIMFXClass();
    ~VIMFXClass();
    VIMFXClass(const VIMFXClass &) = delete;
    VIMFXClass &operator=(const VIMFXClass &) = delete;

    qint64 C_Layer = 0;
    QString FXSelectTitle;
    qint64 mTopone = 0;
    qint64 NoOfFX = 0;
    ListBox *VChainMapBox = nullptr;  // the window's list of boxes; null while none is given

    // "Program Chn: 16  Select FX Chain for Aux 2", "Layer: 1  Select FX Chain for Insert",
    // "Setup AUX 1 Override" ...; empty for a context that names no place.
    static QString Title(qint64 context, qint64 channel, qint64 layer);

    // Records the place: the FX context globals, the layer and the title. Shows and sends nothing.
    void ShowFXSelect(qint64 context, qint64 channel, qint64 layer, qint64 chainId);
    // Opens the recorded place's chain on the instrument.
    void Edit_FXChain();
    // A chain of n boxes arrived: lays the FX chain editor window's racks out for it, which asks
    // for the boxes.
    void OrganizeChain(int n);
    // Places up to five of the editor's existing racks from rack top on; parks the others.
    void ManageBoxes(qint64 top);
    // Fills the box list with the captions of the first n boxes.
    void DrawChain(int n);
    // Box n arrived: its row takes the box's caption.
    void ChainMapSetCaption(int n);
    static void Z_FILLLIST(ListBox &list, const QStringList &rows);

private:
    QMetaObject::Connection base_, box_;
};
