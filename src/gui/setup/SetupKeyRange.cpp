/*
 * Ties a key strip and a learn button to two parameters of a page, the low and the high key. Strip
 * changes are written through the page's controls, and Follow carries stored values back to the
 * strip. The page is the Qt parent of this object and both widgets, so they are deleted with it.
 */
#include "SetupKeyRange.h"

#include "LearnButton.h"
#include "NoteCatch.h"
#include "SetupPageCon.h"
#include "objects/ZoneKeyClass.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "setup/New_SetupModule.h"

SetupKeyRange::SetupKeyRange(
    SetupPageCon &page, const QRect &strip, const QRect &button, int low, int high, const QString &context)
    : QObject(&page)
    , page_(page)
    , strip_(new ZoneKeyClass(&page))
    , button_(new LearnButton(&page))
    , low_(low)
    , high_(high)
    , context_(context)
{
    strip_->setGeometry(strip);
    button_->setGeometry(button);
    button_->setToolTip(QStringLiteral("Set using keyboard keys"));
    connect(strip_, &ZoneKeyClass::ValueChangedL, this, [this](qint64 key) { put(low_, key); });
    connect(strip_, &ZoneKeyClass::ValueChangedR, this, [this](qint64 key) { put(high_, key); });
    connect(strip_, &ZoneKeyClass::MoveL, this, [this] { target(low_); });
    connect(strip_, &ZoneKeyClass::MoveR, this, [this] { target(high_); });
    // The strip's ends are read when the button is released, so learning starts from the range
    // shown then.
    connect(button_, &LearnButton::Released, this,
        [this] { NoteCatch().ShowMe(context_, 0, page_.ZIndex, strip_->mValueL, strip_->mValueR); });
}

void SetupKeyRange::put(int parameter, qint64 key)
{
    if (QmSVirPRGCont *c = page_.Control(parameter))
        c->PutValue(0, page_.Zone(), key);
}

void SetupKeyRange::target(int parameter)
{
    // The moved end's control becomes the active one; without a control the previous one stays
    // active.
    if (QmSVirPRGCont *c = page_.Control(parameter)) {
        New_ProgramModule::QMSACT = c;
        New_ProgramModule::ACT_READY = true;
    }
}

void SetupKeyRange::Follow()
{
    const qint64 zone = page_.Zone();
    // A zone outside the table leaves the strip unchanged.
    if (zone < 0 || zone >= New_SetupModule::kZones)
        return;
    const auto &values = New_SetupModule::STP_PAR[size_t(zone)];
    strip_->Set_Zone(values[size_t(low_)], values[size_t(high_)]);
}

void SetupKeyRange::SetVisible(bool visible)
{
    strip_->setVisible(visible);
    button_->setVisible(visible);
}
