/*
 * Stacks three canvases of five knobs each in one place and shows one at a time. Each canvas is
 * built from its own bank table, and the bank buttons lead to Initilize, which swaps the visible
 * canvas and binds it to the current zone. UpdateKNB instead binds all three canvases, hidden ones
 * included, to the zone it is given.
 */
#include "SetupKnobsPage.h"

#include <QPainter>

#include "SetupWidgetPlaces.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/Global_Module_Theme.h"
#include "controls/WidgetPlacement.h"
#include "setup/SetupPageSkin.h"

namespace {

// One bank of knobs: the drawn controls, with a frame and a caption per knob over them.
class KnobsBankCanvas : public SetupKnobsCon
{
public:
    KnobsBankCanvas(int bank, QWidget *parent)
        : SetupKnobsCon(New_SetupModule::kKnobsBankPages[bank], parent)
        , bank_(bank)
    {
    }

protected:
    void PaintOverlay(QPainter &g) override
    {
        SetupKnobsCon::PaintOverlay(g);
        g.save();
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        font.setBold(true);
        g.setFont(font);
        for (int k = 0; k < 5; ++k) {
            SetupPageSkin::Frame(g, { 3, 30 + 74 * k, 784, 65 });
            g.setPen(QColor(0xBBF3FD));
            // The numbering runs on across the banks: row 4 of bank 2 gives 5 * 2 + 4 + 1 = 15.
            g.drawText(29, 46 + 74 * k, QStringLiteral("Knob %1").arg(5 * bank_ + k + 1));
        }
        g.restore();
    }

private:
    int bank_;
};

constexpr const char *kBankCaptions[] = { "Knobs 1-5", "Knobs 6-10", "Knobs 11-15" };

}  // namespace

SetupKnobsPage::SetupKnobsPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SetupKnobsCon"));
    resize(SetupWidgetPlaces::kKnobsPage.width, SetupWidgetPlaces::kKnobsPage.height);
    for (int b = 0; b < 3; ++b) {
        auto *canvas = new KnobsBankCanvas(b, this);
        // All canvases get the same rectangle, so only their visibility keeps them from covering
        // each other.
        Place(*canvas, SetupWidgetPlaces::kKnobsPage);
        canvas->hide();
        banks_[size_t(b)] = canvas;
        auto *button = new Button_Class(this);
        button->setObjectName(QStringLiteral("Butt%1").arg(b));
        button->Caption = QString::fromLatin1(kBankCaptions[b]);
        button->Style = 10;
        button->FontSize = 11;
        button->TextColor = QColor(0xE9, 0xE9, 0xE9);
        Place(*button, SetupWidgetPlaces::kKnobsBankButtons[b]);
        connect(button, &Button_Class::Click, this, [this, b] { Initilize(b); });
        buttons_[size_t(b)] = button;
    }
    // This must follow the loop, because Initilize dereferences every canvas and button.
    Initilize(0);
}

void SetupKnobsPage::Initilize(qint64 bank)
{
    if (bank < 0 || bank > 2)
        return;
    bank_ = bank;
    for (int b = 0; b < 3; ++b)
        banks_[size_t(b)]->setVisible(b == bank);
    banks_[size_t(bank)]->SetContext(0, Declaration_Module::CUR_Zone);
    // Buttons and canvases are siblings, so the buttons are raised to stay above the canvas and
    // keep receiving clicks.
    for (Button_Class *b : buttons_)
        b->raise();
}

void SetupKnobsPage::UpdateKNB(qint64 zone)
{
    ZIndex = zone;
    for (SetupKnobsCon *b : banks_)
        b->SetContext(0, zone);
}
