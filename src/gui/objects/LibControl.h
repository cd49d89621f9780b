#pragma once
#include <QColor>
#include <QWidget>
#include <functional>

#include "controls/Button_Class.h"
#include "librarian/LibControlModel.h"

class QLabel;
class QmsGridControl;
struct WidgetPlace;

// The bank/file browser a chooser embeds: on the left the objects of one kind that a bank file
// held ("Buffer Bank"), on the right the instrument's objects of that kind; the arrow between the
// grids writes the chosen file object into the chosen instrument ID. Bound to its kind by its
// first InitializeLib, fitted to its host's height by ResizeMe.
class LibControl : public QWidget
{
    Q_OBJECT
public:
    explicit LibControl(QWidget *parent = nullptr);

    // A button placed above the container's edge, kept for the control array it belongs to.
    class ButLB : public Button_Class
    {
    public:
        explicit ButLB(QWidget *parent = nullptr)
            : Button_Class(parent)
        {
        }
        ButLB(qint64 member, QWidget *parent)
            : Button_Class(parent)
        {
            TranID = member;
        }
    };

    QColor MeColor = QColor(0x32, 0x34, 0x38);

    void InitializeLib(qint64 kind);
    void ResizeMe();
    qint64 Kind() const { return model_.TypeObj; }

    // Shows the panel over its whole host, bound to the kind, with the toggle reading "Close"; or
    // hides it, the host laying itself out again (resizeHost) and the toggle reading "MANAGER".
    void ShowInHost(bool show, qint64 kind, Button_Class &toggle, const std::function<void()> &resizeHost);

    // Loads a bank file of the kind into the file side (the open dialog when asked or without a
    // path); true when it held objects of the kind.
    bool LoadTo_Library(bool showDialog, const QString &path);
    void GridShowType_BN(qint64 mode);
    void GridShowType_LB(qint64 mode);
    QString GetCaption_BN(qint64 id, qint64 column) const;
    QString GetCaption_LB(qint64 id, qint64 column) const;
    // Writes the source store's object into an instrument ID, then shows the instrument side again.
    void Send_Obj(VyxClass &source, qint64 sourceId, qint64 destinationId);

    LibControlModel &Model() { return model_; }
    const LibControlModel &Model() const { return model_; }

    QmsGridControl *BnGrid() const { return bnGrid_; }
    QmsGridControl *ObGrid() const { return obGrid_; }
    Button_Class *ButFL() const { return butFL_; }
    Button_Class *ButFB() const { return butFB_; }
    Button_Class *ButLoad() const { return butLoad_; }
    Button_Class *ButEDIT() const { return butEDIT_; }
    Button_Class *ButMIDI() const { return butMIDI_; }
    Button_Class *ButSAVE() const { return butSAVE_; }
    Button_Class *ButWriteTo() const { return butWriteTo_; }
    QLabel *Stat() const { return stat_; }
    QLabel *oLab() const { return oLab_; }
    QLabel *bLab() const { return bLab_; }
    ButLB *ButLBMember(qint64 member) const
    {
        return member == 1 ? butLB1_ : member == 2 ? butLB2_ : nullptr;
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QmsGridControl *makeGrid(const QString &name, const WidgetPlace &place);
    void showListing(
        QmsGridControl &grid, Button_Class &button, const std::optional<LibControlModel::Listing> &listing);
    void popAt(Button_Class &button, bool edit);
    void save();

    LibControlModel model_;
    QmsGridControl *bnGrid_;
    QmsGridControl *obGrid_;
    Button_Class *butFL_;
    Button_Class *butFB_;
    ButLB *butLB2_;
    ButLB *butLB1_;
    Button_Class *butLoad_;
    Button_Class *butEDIT_;
    Button_Class *butMIDI_;
    Button_Class *butSAVE_;
    Button_Class *butWriteTo_;
    QLabel *stat_;
    QLabel *oLab_;
    QLabel *bLab_;
};
