#include "LayerPages.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPair>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/ShadedFace.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "params/ParamDomain.h"
#include "params/ParamGlass.h"
#include "params/QmSVirPRGCont.h"
#include "program/SharedLayout.h"

namespace {

constexpr int kLayerDomain = 709;
constexpr int kCommonDomain = 701;
constexpr int kGlobalsParameter = 100;
constexpr int kKeyMap1 = 0;
constexpr int kCaptionSize = 12;
constexpr quint32 kHeadingColour = 0xD4D4D4;

bool globalsOn(int channel)
{
    if (channel < 0 || channel >= int(Program_Banks_Module::VyxEDIT.size()))
        return false;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
    return buffer && buffer->GlobalsON;
}

QRect rectOf(const QmSVirPRGCont &c)
{
    return QRect(int(c.Left), int(c.Top), int(c.width), int(c.Height));
}

// A picture for a page's frame to be laid on. The frame's opaque tiles cover all of it when the
// skin's are: it is not cleared first.
QImage framePicture(QSize size)
{
    if (!Graphics_Module::GroupSkinOpaque())
        return ShadedFace::NewPicture(size.width(), size.height());
    return QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
}

// A page's empty frame of one size. Every opening of the layer window frames its pages at the
// same sizes, so each frame is made once and a page starts from a copy.
QImage framedPicture(QSize size)
{
    static QHash<QPair<int, int>, QImage> made;
    const QPair<int, int> key(size.width(), size.height());
    if (const auto it = made.constFind(key); it != made.constEnd())
        return it.value();
    if (made.size() >= 64)
        made.clear();
    QImage frame = framePicture(size);
    Graphics_Module::PunchGroupSkin(frame, 64, 2);
    return made.insert(key, frame).value();
}

}  // namespace

LayerPageCanvas::LayerPageCanvas(LayerPageId id, QWidget *parent)
    : ParamPageCanvas(kLayerDomain, New_ProgramModule::PageEntries(New_ProgramModule::LayerPage(id)), parent,
          Deferred {})
    , spec_(New_ProgramModule::LayerPage(id))
{
    setObjectName(QString::fromLatin1(spec_.name));
    setGeometry(spec_.left, spec_.top, spec_.width, spec_.height);
    SetPointerRules({ .strictFirst = true,
        .wheelAtLastMove = true,
        .clearActiveOffControls = true,
        .pressRepaints = false });
    // A skin file's tiles may be see-through: the page is then drawn as one picture and shown
    // over its host (see BackdropOpaque).
    SetOffscreen(true);
    SetContext(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    // Both forms' controls are held; the one the program's switch does not name stays hidden
    // (applied as the controls are made).
    globals_ = !spec_.globalSlots.empty() && globalsOn(Declaration_Module::CUR_CHANNEL);
    // The frame and the values wait until the page is first painted or asked for: most pages of
    // the layer window lie out of view when it opens.
    openSize_ = size();
    // The switch is followed at once, whoever changes it and whichever window hosts the page.
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int channel, int, int number) {
        if (domain == kCommonDomain && number == kGlobalsParameter
            && channel == Declaration_Module::CUR_CHANNEL)
            Follow();
    });
    connect(&NOTIFY(), &Notify::programCommonChanged, this, [this](int channel) {
        if (channel == Declaration_Module::CUR_CHANNEL)
            Follow();
    });
}

ParamPageCanvas *MakeLayerPage(LayerPageId id, QWidget *parent)
{
    switch (id) {
    case LayerPageId::Com:
        return new LRC_LayerCom(parent);
    case LayerPageId::Key:
        return new LRC_KeyMap(parent);
    case LayerPageId::Out:
        return new LRC_OutPutCon(parent);
    case LayerPageId::ALGP:
        return new LRC_ALGPCon(parent);
    case LayerPageId::ENV1P:
        return new LRC_ENV1P(parent);
    case LayerPageId::ENV2P:
        return new LRC_ENV2P(parent);
    case LayerPageId::ENV3P:
        return new LRC_ENV3P(parent);
    case LayerPageId::ECNT:
        return new LRC_ENVCNTcon(parent);
    case LayerPageId::LFO1:
        return new LRC_LFO1P(parent);
    case LayerPageId::LFO2:
        return new LRC_LFO2P(parent);
    case LayerPageId::FX:
        return new LRC_FXcon(parent);
    case LayerPageId::ASRP:
        return new LRC_ASRPCon(parent);
    case LayerPageId::BAR:
        return new LRC_BARcon(parent);
    }
    return nullptr;
}

void LayerPageCanvas::OpenAt(const QRect &place)
{
    setGeometry(place);
    if (Pending())
        openSize_ = place.size();
}

void LayerPageCanvas::Prepare()
{
    // The frame at the size the page opened at, its controls' backdrops cut from it.
    Punch(openSize_);
    // Pages shown at another width than they open at lay their frame out again at the first paint.
    if (spec_.rebuildOnResize)
        built_ = QSize();
}

const QImage &LayerPageCanvas::Background() const
{
    Ready();
    // A page that lays its frame in place keeps no picture of it: one is made when asked for.
    if (Pic.isNull() && built_.isValid()) {
        Pic = framePicture(built_);
        Graphics_Module::PunchGroupSkin(Pic, 64, 2);
        QPainter g(&Pic);
        captionIn(g, Pic.rect());
    }
    return Pic;
}

// --- the current channel, layer and Globals switch

void LayerPageCanvas::Follow()
{
    followLayoutRanges();
    const int channel = Declaration_Module::CUR_CHANNEL, layer = Declaration_Module::CUR_LAYER;
    if (first() != channel || second() != layer)
        SetContext(channel, layer);
    if (!spec_.globalSlots.empty() && globalsOn(channel) != globals_)
        showGlobals(!globals_);
}

void LayerPageCanvas::followLayoutRanges()
{
    using namespace New_ProgramModule;
    QmSVirPRGCont *c = Held(IndexOf(kKeyMap1, kLayerDomain));
    const ParamDomain *layerDomain = ParamDomain::Find(kLayerDomain);
    const ParamDef *def = layerDomain ? layerDomain->Definition(kKeyMap1) : nullptr;
    if (c && def)
        c->Max = KeyMap1Narrowed ? kNarrowedKeyMap1Max : def->max;
}

bool LayerPageCanvas::inGlobalForm(const QmSVirPRGCont &control) const
{
    if (control.DomainType == kCommonDomain)
        return true;
    const auto &g = spec_.globalSlots;
    return std::find(g.begin(), g.end(), int(control.xIndex)) != g.end();
}

bool LayerPageCanvas::inShownForm(const QmSVirPRGCont &control) const
{
    if (spec_.globalSlots.empty())
        return true;
    if (control.DomainType == kCommonDomain)
        return globals_;
    return inGlobalForm(control) || !globals_;
}

bool LayerPageCanvas::Hittable(const QmSVirPRGCont &control) const
{
    return spec_.testsVisible ? control.Visible : inShownForm(control);
}

void LayerPageCanvas::showGlobals(bool globals)
{
    if (spec_.globalSlots.empty() || globals == globals_)
        return;
    globals_ = globals;
    applyForm();
    Refresh();
}

void LayerPageCanvas::applyForm()
{
    if (spec_.globalSlots.empty())
        return;
    // A layer control the global form replaces, and every common control, shows in one form only:
    // a hidden control is neither hit nor drawn, so a number always finds the right table.
    for (int i = 0; i < count(); ++i) {
        QmSVirPRGCont &c = *Held(i);
        if (c.DomainType == kCommonDomain)
            c.Visible = globals_;
        else if (!inGlobalForm(c))
            c.Visible = !globals_;
    }
}

// --- pushes from the window's routing

void LayerPageCanvas::drawControl(QmSVirPRGCont &c)
{
    const qint64 layer = c.DomainType == kCommonDomain ? 0 : Declaration_Module::CUR_LAYER;
    const QImage &picture = c.ImageX(Declaration_Module::CUR_CHANNEL, layer);
    update(QRect(int(c.Left), int(c.Top), picture.width(), picture.height()));
}

void LayerPageCanvas::Par_SetValueL(qint64 entry)
{
    Follow();
    // A pending page shows every value as it becomes ready.
    if (Pending())
        return;
    QmSVirPRGCont *c = Control(int(entry), kLayerDomain);
    if (c && c->Visible)
        drawControl(*c);
}

void LayerPageCanvas::Par_SetValueC(qint64 parameter)
{
    Follow();
    if (Pending())
        return;
    QmSVirPRGCont *c = Control(int(parameter), kCommonDomain);
    if (c && c->Visible)
        drawControl(*c);
}

void LayerPageCanvas::Par_SetVisibleL(qint64 entry, bool visible)
{
    if (!spec_.hides) {
        Par_SetValueL(entry);
        return;
    }
    Follow();
    QmSVirPRGCont *c = Held(IndexOf(int(entry), kLayerDomain));
    if (!c)
        return;
    c->Visible = visible;
    if (Pending())
        return;
    if (visible) {
        drawControl(*c);
        return;
    }
    // The frame shows where the control was.
    update(rectOf(*c));
}

qint64 LayerPageCanvas::FindControl(qint64 x, qint64 y) const
{
    const QmSVirPRGCont *c = At(ControlAt(QPoint(int(x), int(y))));
    return c ? c->xIndex : -1;
}

// --- painting

bool LayerPageCanvas::framesInPlace() const
{
    return Graphics_Module::GroupSkinOpaque() && devicePixelRatioF() == 1.0;
}

void LayerPageCanvas::captionIn(QPainter &g, QRect area) const
{
    g.setRenderHint(QPainter::TextAntialiasing);
    // A text is drawn only where the paint meets it (with a margin for its smoothed edges): one
    // control drawn again does not lay out the page's texts.
    const QFontMetrics metrics(ShadedFace::ArialFont(kCaptionSize, true));
    const auto meets = [&](int x, int y, const QString &text) {
        return area.intersects(metrics.boundingRect(text).translated(x, y).adjusted(-3, -3, 3, 3));
    };
    const QString caption = QString::fromLatin1(spec_.caption);
    if (meets(spec_.capLeft, spec_.capTop, caption))
        ShadedFace::Caption(
            g, spec_.capLeft, spec_.capTop, caption, Global_Module::GetGrpCaptionColor(), kCaptionSize, true);
    for (const New_ProgramModule::PageHeading &h : spec_.headings) {
        const QString text = QString::fromLatin1(h.text);
        if (meets(h.x, h.y, text))
            ShadedFace::Caption(g, h.x, h.y, text, QColor::fromRgb(kHeadingColour), kCaptionSize, true);
    }
}

void LayerPageCanvas::Punch(QSize size)
{
    // An opaque frame shown at whole pixels is laid straight on the page at every paint and on each
    // control's glass: no picture of the whole page is made, whose fresh memory would cost more
    // than drawing the frame's pieces that meet what is painted.
    if (framesInPlace()) {
        Pic = QImage();
        const QRect whole(QPoint(0, 0), size);
        if (spec_.glass)
            for (int i = 0; i < count(); ++i) {
                QmSVirPRGCont &c = *At(i);
                const QRect place(int(c.Left), int(c.Top), int(c.width), int(c.Height));
                const QRect laid = place.intersected(whole).intersected(
                    QRect(place.topLeft(), c.ImageQ.size()));
                if (!laid.isEmpty()) {
                    QPainter g(&c.ImageQ);
                    g.translate(-place.topLeft());
                    g.setClipRect(laid);
                    Graphics_Module::PaintGroupSkin(g, size, laid);
                }
                c.BackdropLaidLater = false;
                c.SetCaption(c.caption);
                c.nValue = QmSVirPRGCont::kNothingShown;
            }
        built_ = size;
        return;
    }
    // The captioned frame depends on the page and its size alone: each is drawn once. The first
    // time the frame is drawn afresh and captioned in place; later the glass is cut from the kept
    // empty frame.
    static QHash<QPair<const void *, QPair<int, int>>, QImage> captioned;
    const QPair<const void *, QPair<int, int>> key(&spec_, { size.width(), size.height() });
    const auto kept = captioned.constFind(key);
    const bool drawn = kept != captioned.constEnd();
    QImage frame;
    if (drawn) {
        frame = framedPicture(size);
    } else {
        frame = framePicture(size);
        Graphics_Module::PunchGroupSkin(frame, 64, 2);
    }
    // The caption is drawn after the backdrops are cut, so it never shows behind a control.
    if (spec_.glass)
        for (int i = 0; i < count(); ++i)
            Global_Module::LayParamGlass(frame, *At(i));
    built_ = size;
    if (drawn) {
        Pic = kept.value();
        return;
    }
    {
        QPainter g(&frame);
        captionIn(g, frame.rect());
    }
    if (captioned.size() >= 64)
        captioned.clear();
    Pic = captioned.insert(key, frame).value();
}

void LayerPageCanvas::PaintBackdrop(QPainter &p)
{
    const bool inPlace = framesInPlace();
    if ((Pic.isNull() && !(inPlace && built_.isValid())) || (spec_.rebuildOnResize && size() != built_))
        Punch(size());
    const QRect whole(QPoint(0, 0), built_);
    p.setClipRect(whole);
    // A frame not laid in place was punched into Pic above.
    if (!inPlace || !Pic.isNull()) {
        p.drawImage(0, 0, Pic);
        return;
    }
    const QRect area = PaintArea().intersected(whole);
    Graphics_Module::PaintGroupSkin(p, built_, area);
    captionIn(p, area);
}

bool LayerPageCanvas::LaysBackdrop(const ParamPlace &place) const
{
    return spec_.glass
        && QRect(QPoint(0, 0), openSize_).contains(QRect(place.left, place.top, place.width, place.height));
}

bool LayerPageCanvas::BackdropOpaque() const
{
    return Graphics_Module::GroupSkinOpaque();
}

void LayerPageCanvas::PaintFace(QPainter &p, QmSVirPRGCont &c)
{
    const qint64 layer = c.DomainType == kCommonDomain ? 0 : Declaration_Module::CUR_LAYER;
    p.drawImage(int(c.Left), int(c.Top), c.ImageX(Declaration_Module::CUR_CHANNEL, layer));
}

// --- pointer

void LayerPageCanvas::Pressed(int index, bool pressed)
{
    Cur_Cnt = index < 0 ? -1 : At(index)->xIndex;
    if (!spec_.ledPress || !pressed)
        return;
    // The pressed look of an LED or a picture switch shows before the release.
    const QmSVirPRGCont &c = *At(index);
    if (c.CntType == 1 || c.CntType == 11)
        repaint(QRect(int(c.Left), int(c.Top), c.ImageQ.width(), c.ImageQ.height()));
}
