#pragma once
#include <QColor>
#include <QObject>
#include <QPoint>
#include <array>
#include <functional>

class ButtonComClass;
class ParControlRow;
class QLabel;
class QmSVirPRGCont;
class QRect;
class QString;
class QWidget;

// What the setup and master aux-FX windows share: per aux bus a row of sixteen send-level knobs
// (parameters 3300 + channel and 3400 + channel, each under the name of its channel's aux chain)
// with a send-position button per channel (3100 + channel, 3200 + channel), and the bus's
// override-chain output button (3171, 3173), which the window makes in its own order. An edit
// takes the road of the parameter's drawn control in the window's domain; hovering makes that
// control the keyboard's target.
class AuxSendRows : public QObject
{
    Q_OBJECT
public:
    struct Layout
    {
        std::array<int, 2> rowTop;  // window y of the aux 1 and aux 2 rows (x 4, 944 x 114)
        int buttonLeft;  // x of a position button inside its knob column
        std::array<QPoint, 2> outputs;  // window places of the 3171 and 3173 buttons
        QRgb eraser = 0x141618;  // what wipes a send's old value text: the window's back colour
        // The window's own drawn controls, under the rows: a pointer on a row's left or top
        // border line moves over them, not over the row.
        QWidget *page = nullptr;
    };
    // control: the drawn control of a parameter of the domain (null: the domain takes the edit).
    AuxSendRows(QWidget *window, int domain, Layout layout, std::function<QmSVirPRGCont *(int)> control);

    // The override-chain output button of bus aux (1 or 2), made when the window's order of
    // making reaches it.
    ButtonComClass *MakeOutput(int aux, QWidget *window);

    ParControlRow *Row(int aux) const { return rows_[size_t(aux - 1)]; }
    ButtonComClass *Position(int aux, int channel) const;
    ButtonComClass *Output(int index) const;

    // Shows a value on the control that stands for the parameter; false for a parameter the rows
    // and buttons do not show.
    bool Show(int number, qint64 value);
    // Names the aux chains of a channel's program on its columns.
    void ShowChains(int channel);
    // Where the chains come from (channel 0-15, aux 1 or 2; -1 names none): by default the
    // program in the channel's edit buffer.
    using ChainSource = std::function<qint64(int channel, int aux)>;
    void SetChainSource(ChainSource source);

    // An edit of a parameter as its drawn control makes it, and the hover that targets it.
    void Put(int number, qint64 value);
    void Hover(int number);
    ButtonComClass *MakeButton(qint64 typeX, qint64 index, QPoint at, QWidget *parent, int base);
    // A caption of the aux-FX windows ("Allocate FX per Channel:", "AUX 1", ...): one line in the
    // interface font at that size, light grey.
    static QLabel *Caption(const QString &text, QRect at, int size, bool bold, QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ParControlRow *makeRow(int aux, QWidget *window);

    int domain_;
    Layout layout_;
    std::function<QmSVirPRGCont *(int)> control_;
    ChainSource chains_;
    std::array<ParControlRow *, 2> rows_ {};
    std::array<std::array<ButtonComClass *, 16>, 2> positions_ {};
    std::array<ButtonComClass *, 2> outputs_ {};
};
