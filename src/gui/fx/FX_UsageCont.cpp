/*
 * Lists the programs that use an FX chain in a text panel with a progress bar. DisplayUsage runs
 * the search, which calls back to move the bar, and then fills the text in one go; "Refresh" runs
 * the same path for the current chain. The panel does not hide itself: it only signals the
 * request. Height changes go through FXSelectRules, which yields the new positions.
 */
#include "FX_UsageCont.h"

#include <QLabel>

#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/PBarClass.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXSelectRules.h"
#include "librarian/Property_Module.h"

namespace {

// clang-format off
// Where the usage panel puts its widgets.
struct UsagePanelPlaces
{
    WidgetPlace usage, caption, progress, refresh, close;
};
constexpr UsagePanelPlaces kPlaces{
    .usage =    {.left = 0, .top = 26, .width = 256, .height = 375},
    .caption =  {.left = 8, .top = 6, .width = 327, .height = 20},
    .progress = {.left = 0, .top = 3, .width = 273, .height = 6},
    .refresh =  {.left = 74, .top = 430, .width = 52, .height = 18},
    .close =    {.left = 136, .top = 430, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

FX_UsageCont::FX_UsageCont(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FX_Usage"));
    setFocusPolicy(Qt::NoFocus);

    text_ = new StyledListing(this);
    text_->setObjectName(QStringLiteral("EditF"));
    Place(*text_, kPlaces.usage);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setStyleSheet(
        QStringLiteral("QTextEdit { color: #05A9A5; background: #232323; font-size: 11px; }"));

    caption_ = new QLabel(QStringLiteral("FX Chain usage in Programs:"), this);
    caption_->setObjectName(QStringLiteral("StatCap"));
    Place(*caption_, kPlaces.caption);
    caption_->setStyleSheet(QStringLiteral("color: #D3D3D3; font-size: 11px;"));

    bar_ = new PBarClass(this);
    bar_->setObjectName(QStringLiteral("pbAR"));
    Place(*bar_, kPlaces.progress);
    bar_->Multip = 1;
    bar_->Forecolor = QColor(0x05, 0xA9, 0xA5);
    bar_->BAckColor = QColor(0x03, 0x6B, 0x69);

    refresh_ = Button_Class::Make(this, QStringLiteral("Refresh"), RectOf(kPlaces.refresh), 0, 11);
    refresh_->setObjectName(QStringLiteral("RefreshB"));
    connect(refresh_, &Button_Class::Click, this, &FX_UsageCont::RefreshB_Click);
    close_ = Button_Class::Make(this, QStringLiteral("Close"), RectOf(kPlaces.close), 0, 11);
    close_->setObjectName(QStringLiteral("ButClose"));
    // Signal to signal: the panel stays visible until whoever is connected to HideMe hides it.
    connect(close_, &Button_Class::Click, this, &FX_UsageCont::HideMe);
    // Matches the initial laidOut_, so the first resize event at this size leaves the places above
    // untouched; change both together.
    resize(260, 470);
}

void FX_UsageCont::DisplayUsage(qint64 id)
{
    // Returning here leaves the previous listing in the text.
    if (!UsageOn || id < 1)
        return;
    QStringList rows;
    // Integer division moves the bar one step per 16 programs: program 47 gives 2.
    Property_Module::FindFXChainInPrograms(id, rows, [this](int program) { bar_->SetValue(program / 16); });
    bar_->reDraw(false);
    QString text;
    for (const QString &row : rows)
        text += row + QLatin1Char('\n');
    // Replaces the whole text, so a chain without uses empties the listing.
    text_->setPlainText(text);
}

void FX_UsageCont::RefreshB_Click()
{
    Property_Module::ResetFXChainInPrograms = false;
    // Lists the chain current at the click, which need not be the id last passed to DisplayUsage.
    DisplayUsage(Declaration_Module::Cur_FXChain);
}

void FX_UsageCont::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only a new size moves the controls: the resize Qt sends as the panel is first shown at its
    // form's size is none, while one its window gave it while it was hidden still counts.
    if (size() == laidOut_)
        return;
    laidOut_ = size();
    const FXSelectRules::UsageLayout l = FXSelectRules::UsageResize(height());
    // Both buttons share one top; widths and left edges stay as constructed, since the layout
    // depends on height alone.
    refresh_->move(refresh_->x(), l.buttonTop);
    bar_->move(bar_->x(), l.barTop);
    text_->resize(text_->width(), l.textHeight);
    close_->move(close_->x(), l.buttonTop);
}
