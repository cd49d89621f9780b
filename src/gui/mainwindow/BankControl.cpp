/*
 * Builds the grid of bank buttons and sends every click, as a bank number, through BankClicked to
 * the host that shows the bar. The constructor makes all the buttons first and then calls
 * Event_Open, which fills in the captions and hides the buttons of absent boards. The host kind is
 * settled later, at the first show, so OpenMe has to be set before then.
 */
#include "BankControl.h"

#include "HMAIN.h"
#include "ProgBankCon.h"
#include "ProgSelect.h"
#include "app/Grand_Module.h"
#include "app/Velk_64_Module.h"
#include "controls/Button_Class.h"
#include "model/Program_Banks_Module.h"

namespace {

constexpr qint64 kStyle = 33;
constexpr qint64 kFont = 11;

// Cells are 88 wide without a gap, and rows are 23 apart for buttons 18 high. Bank 19 falls in
// column 3, row 5, at (276, 123), and ends at (364, 141), inside the 376 x 148 bar.
QRect place(int column, int row)
{
    return QRect(12 + 88 * column, 8 + 23 * row, 88, 18);
}

}  // namespace

BankControl::BankControl(QWidget *parent)
    : TitledBar(QStringLiteral("Banks:"), 10, parent)
{
    resize(376, 148);
    GrandBUT = BarButtons::Make(this,
        { QStringLiteral("Grand EXP"), place(0, 0), kStyle, kFont, true, false,
            QStringLiteral("Ostrel D Grand Expansion") });
    VELKBUT = BarButtons::Make(this,
        { QStringLiteral("VELK 64"), place(1, 0), kStyle, kFont, true, false,
            QStringLiteral("Velk64 Expansion") });
    BBankGM[0] = BarButtons::Make(this, { QStringLiteral("GM Bank"), place(2, 0), kStyle, kFont });
    BBankGM[1] = BarButtons::Make(this, { QStringLiteral("GM Drum Kits"), place(3, 0), kStyle, kFont });
    for (int i = 0; i < 20; ++i) {
        // Row 0 belongs to the boards and the GM buttons, so the numbered banks start in row 1,
        // four to a row. Their captions stay empty until Event_Open.
        BBank[size_t(i)] = BarButtons::Make(this, { QString(), place(i % 4, 1 + i / 4), kStyle, kFont });
        connect(BBank[size_t(i)], &Button_Class::Click, this, [this, i] { BankClicked(i); });
    }
    connect(GrandBUT, &Button_Class::Click, this, [this] { BankClicked(28); });
    connect(VELKBUT, &Button_Class::Click, this, [this] { BankClicked(25); });
    connect(BBankGM[0], &Button_Class::Click, this,
        [this] { BankClicked(Program_Banks_Module::kGeneralMidiBank); });
    connect(BBankGM[1], &Button_Class::Click, this, [this] { BankClicked(33); });
    // Reading order of the banks first, then the top row, as the keyboard walks them.
    QWidget *previous = BBank[1];
    // Each call puts one button right after the previous one, so the pairs must be linked in this
    // order. Bank 0 comes after the two GM buttons.
    for (QWidget *next :
        std::initializer_list<QWidget *> { BBank[2], BBank[3], BBank[4], BBank[5], BBank[6], BBank[7],
            BBank[8], BBank[9], BBank[10], BBank[11], BBank[12], BBank[13], BBank[14], BBank[15], BBank[16],
            BBank[17], BBank[18], BBank[19], BBankGM[0], BBankGM[1], BBank[0], VELKBUT, GrandBUT }) {
        setTabOrder(previous, next);
        previous = next;
    }
    Event_Open();
}

void BankControl::showEvent(QShowEvent *event)
{
    TitledBar::showEvent(event);
    // Qt sends a show event every time the bar reappears; the flag keeps the first answer.
    if (opened_)
        return;
    opened_ = true;
    LocationType = OpenMe ? OpenMe() : 0;
}

// Runs once, from the constructor: bank names or board flags that change later do not reach this
// bar.
void BankControl::Event_Open()
{
    for (int i = 0; i < 20; ++i)
        BBank[size_t(i)]->Caption = Program_Banks_Module::BankNameLG(i);
    GrandBUT->setVisible(Grand_Module::GRANDEXP);
    VELKBUT->setVisible(Velk_64_Module::VELK64);
    // The Grand board's button stands where the title would.
    ShowTitle = !Grand_Module::GRANDEXP;
}

void BankControl::SetEnable(bool enabled)
{
    QList<Button_Class *> buttons { VELKBUT, BBankGM[0], BBankGM[1], GrandBUT };
    for (Button_Class *b : BBank)
        buttons.append(b);
    BarButtons::SetEnable(*this, buttons, enabled);
}

void BankControl::BankClicked(qint64 bank)
{
    if (LocationType == 0)
        HMAIN().BANKSPRG->BBankClick(bank);
    else if (LocationType == 1)
        ProgSelect().BankClicked(bank);
}
