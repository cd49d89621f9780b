#include "ParamPageCanvas.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "ParamControlDefinition.h"
#include "QmSVirPRGCont.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "controls/Global_Module_Theme.h"
#include "controls/ControlInput.h"
#include "controls/KeyText.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"

ParamPageCanvas::ParamPageCanvas(int domain, std::span<const ParamPlace> places, QWidget *parent)
    : QWidget(parent)
    , domain_(domain)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    build(places);
    followNotify();
    Refresh();
}

ParamPageCanvas::ParamPageCanvas(int domain, std::span<const ParamPlace> places, QWidget *parent, Deferred)
    : QWidget(parent)
    , domain_(domain)
    , pending_(true)
    , unbuilt_(true)
    , places_(places.begin(), places.end())
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    followNotify();
}

// Only the page's own state changes: a page asked for through a const path is made ready too.
void ParamPageCanvas::makeControls() const
{
    auto *self = const_cast<ParamPageCanvas *>(this);
    unbuilt_ = false;
    self->build(places_, false);
    self->places_ = {};
    self->ControlsMade();
}

void ParamPageCanvas::makeReady() const
{
    auto *self = const_cast<ParamPageCanvas *>(this);
    if (unbuilt_)
        makeControls();
    pending_ = false;
    self->Prepare();
    self->Refresh();
}

ParamPageCanvas::ParamPageCanvas(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page.domain, page.places, parent)
{
    setObjectName(QString::fromLatin1(page.name));
    if (page.width > 0 && page.height > 0)
        resize(page.width, page.height);
}

ParamPageCanvas::ParamPageCanvas(int domain, std::vector<Kept> kept, QWidget *parent)
    : QWidget(parent)
    , domain_(domain)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    entries_.reserve(kept.size());
    for (Kept &k : kept)
        entries_.push_back({ nullptr, std::move(k), domain });
    // The host keeps the controls' values up to date; the page takes them when it draws.
}

ParamPageCanvas::ParamPageCanvas(std::vector<std::unique_ptr<QmSVirPRGCont>> controls, QWidget *parent)
    : QWidget(parent)
    , domain_(0)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    entries_.reserve(controls.size());
    for (std::unique_ptr<QmSVirPRGCont> &c : controls)
        entries_.push_back({ std::move(c), {}, 0 });
}

// The page's own controls forget the keyboard target as they go (~QmSVirPRGCont).
ParamPageCanvas::~ParamPageCanvas() = default;

void ParamPageCanvas::build(std::span<const ParamPlace> places, bool sizeToControls)
{
    entries_.reserve(places.size());
    QRect area;
    for (const ParamPlace &place : places) {
        if (!place.listed)
            continue;
        const int code = place.domain ? place.domain : domain_;
        const ParamDomain *domain = ParamDomain::Find(code);
        const ParamDef *def = domain ? domain->Definition(place.number) : nullptr;
        if (!def) {
            Diagnostics::log(
                QStringLiteral("page %1: parameter %2 of domain %3 has no definition: not placed")
                    .arg(objectName())
                    .arg(place.number)
                    .arg(code));
            continue;
        }
        auto control = std::make_unique<QmSVirPRGCont>();
        control->BackdropLaidLater = LaysBackdrop(place);
        ParamControlDefinition::Define(*control, code, *def, place);
        if (control->Visible)
            area |= QRect(place.left, place.top, place.width, place.height);
        entries_.push_back({ std::move(control), {}, code });
    }
    if (sizeToControls)
        resize(area.united(QRect(0, 0, 1, 1)).size() + QSize(area.left(), area.top()));
}

void ParamPageCanvas::followNotify()
{
    Notify &n = NOTIFY();
    connect(&n, &Notify::parameterChanged, this, [this](int domain, int first, int second, int number) {
        if (showsPlace(domain, first, second))
            RefreshParameter(domain, number);
    });
    connect(&n, &Notify::programCommonChanged, this, [this](int channel) {
        if (channel == first_)
            refreshDomain(701);
    });
    connect(&n, &Notify::layerChanged, this, [this](int channel, int layer) {
        if (channel == first_ && layer == second_)
            refreshDomain(709);
    });
    connect(&n, &Notify::organBlockChanged, this, [this](int channel) {
        if (channel == first_)
            refreshDomain(707);
    });
    connect(&n, &Notify::setupBaseChanged, this, [this] { refreshDomain(713); });
    connect(&n, &Notify::setupFXChanged, this, [this] { refreshDomain(713); });
    connect(&n, &Notify::setupZoneChanged, this, [this](int zone) {
        if (zone == second_)
            refreshDomain(713);
    });
    connect(&n, &Notify::masterMidiChanged, this, [this] { refreshDomain(711); });
    connect(&n, &Notify::masterFXChanged, this, [this] { refreshDomain(711); });
    connect(&n, &Notify::fxChainBaseChanged, this, [this] { refreshDomain(703); });
    connect(&n, &Notify::fxChainBoxChanged, this, [this] { refreshDomain(705); });
}

bool ParamPageCanvas::showsPlace(int domain, int first, int second) const
{
    const ParamDomain *core = ParamDomain::Find(domain);
    if (!core)
        return true;
    switch (core->context()) {
    case ParamDomain::Context::Channel:
        return first == first_;
    case ParamDomain::Context::ChannelLayer:
        return first == first_ && second == second_;
    default:
        return true;
    }
}

void ParamPageCanvas::SetContext(qint64 first, qint64 second)
{
    first_ = first;
    second_ = second;
    Refresh();
    ContextChanged();
}

QmSVirPRGCont *ParamPageCanvas::Held(int index) const
{
    return index >= 0 && index < count() ? entries_[size_t(index)].control() : nullptr;
}

void ParamPageCanvas::AddKept(Kept kept, int domain)
{
    entries_.push_back({ nullptr, std::move(kept), domain });
}

QmSVirPRGCont *ParamPageCanvas::At(int index) const
{
    Ready();
    return Held(index);
}

int ParamPageCanvas::IndexOf(int number, int domain) const
{
    const int code = domain ? domain : domain_;
    for (int i = 0; i < count(); ++i)
        if (const QmSVirPRGCont *c = Held(i); c && entries_[size_t(i)].domain == code && c->xIndex == number)
            return i;
    return -1;
}

QmSVirPRGCont *ParamPageCanvas::Control(int number, int domain) const
{
    return At(IndexOf(number, domain));
}

QmSVirPRGCont *ParamPageCanvas::Focused() const
{
    return At(focus_);
}

void ParamPageCanvas::refresh(Entry &entry)
{
    entry.refreshed = ++refreshes_;
    if (QmSVirPRGCont *c = entry.control())
        c->ValueText(first_, second_);
}

void ParamPageCanvas::refreshUnlessSince(Entry &entry, unsigned since)
{
    if (entry.refreshed <= since)
        refresh(entry);
}

void ParamPageCanvas::Refresh()
{
    // A pending page takes every value as it becomes ready.
    if (pending_)
        return;
    for (Entry &e : entries_)
        refresh(e);
    update();
}

void ParamPageCanvas::refreshDomain(int domain)
{
    if (pending_)
        return;
    for (Entry &e : entries_)
        if (e.domain == domain)
            refresh(e);
    update();
}

void ParamPageCanvas::RefreshParameter(int domain, int number)
{
    if (pending_)
        return;
    for (Entry &e : entries_)
        if (QmSVirPRGCont *c = e.control(); c && e.domain == domain && c->xIndex == number) {
            refresh(e);
            update(FaceArea(*c));
        }
}

QRegion ParamPageCanvas::FaceArea(const QmSVirPRGCont &control) const
{
    return QRect(int(control.Left), int(control.Top), int(control.width), int(control.Height));
}

// --- painting

void ParamPageCanvas::paintEvent(QPaintEvent *event)
{
    paintArea_ = event->rect();
    if (pending_ && !FacesShowControls()) {
        if (unbuilt_)
            makeControls();
        QTimer::singleShot(0, this, [this] { Ready(); });
    } else {
        Ready();
    }
    Follow();
    // Over an opaque backdrop the page shows in place what the picture would, pixel for pixel,
    // while each of its pixels stands for whole device pixels.
    const qreal ratio = devicePixelRatioF();
    if (!offscreen_ || (BackdropOpaque() && ratio == std::floor(ratio))) {
        QPainter p(this);
        paintPage(p);
        return;
    }
    // The picture lives only through this paint, so every page paints through one shared piece of
    // memory, made as large as the largest page: a window's first paint draws many pages, and fresh
    // memory for each would cost more than drawing them.
    static QImage shared;
    const QSize need = size().expandedTo(QSize(1, 1));
    if (shared.width() < need.width() || shared.height() < need.height())
        shared = QImage(need.expandedTo(shared.size()), QImage::Format_ARGB32_Premultiplied);
    QImage picture(shared.bits(), need.width(), need.height(), shared.bytesPerLine(),
        QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter b(&picture);
        paintPage(b);
    }
    QPainter(this).drawImage(0, 0, picture);
}

void ParamPageCanvas::paintPage(QPainter &p)
{
    PaintBackdrop(p);
    // Table order: a later control is drawn over an earlier one.
    for (const Entry &e : entries_)
        if (QmSVirPRGCont *c = e.control(); c && Drawn(*c))
            PaintFace(p, *c);
    PaintOverlay(p);
}

void ParamPageCanvas::PaintBackdrop(QPainter &p)
{
    p.fillRect(rect(), Global_Module::GetColor_EDIT());
}

void ParamPageCanvas::PaintFace(QPainter &p, QmSVirPRGCont &control)
{
    p.drawImage(int(control.Left), int(control.Top), control.ImageQ);
}

// --- focus order

bool ParamPageCanvas::focusable(int index) const
{
    const QmSVirPRGCont *c = At(index);
    return c && c->Visible;
}

int ParamPageCanvas::step(int from, int direction) const
{
    for (int i = from + direction; i >= 0 && i < count(); i += direction)
        if (focusable(i))
            return i;
    return -1;
}

void ParamPageCanvas::SetFocusIndex(int index)
{
    if (index == focus_ || (index != -1 && !focusable(index)))
        return;
    focus_ = index;
    // The keyboard target of the drawn controls is the focused one.
    if (QmSVirPRGCont *c = Focused(); c && rules_.keyboardTarget) {
        New_ProgramModule::QMSACT = c;
        New_ProgramModule::ACT_READY = true;
    }
    update();
}

bool ParamPageCanvas::focusNextPrevChild(bool next)
{
    // Tab steps the canvas's own controls only while the canvas holds the focus: from a widget of
    // its own (a button or a strip on the page) it goes on along the window's tab chain.
    if (!hasFocus())
        return QWidget::focusNextPrevChild(next);
    const int to = step(focus_, next ? 1 : -1);
    if (to < 0)
        return QWidget::focusNextPrevChild(next);
    SetFocusIndex(to);
    return true;
}

void ParamPageCanvas::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Only a page that is a tab stop walks its controls by Tab: a page given the focus some other
    // way hands its keys on to its window.
    if (!(focusPolicy() & Qt::TabFocus))
        return;
    if (event->reason() == Qt::BacktabFocusReason)
        SetFocusIndex(step(count(), -1));
    else if (event->reason() == Qt::TabFocusReason || focus_ < 0)
        SetFocusIndex(step(-1, 1));
}

// --- pointer, wheel and keys

bool ParamPageCanvas::Hittable(const QmSVirPRGCont &control) const
{
    return control.Visible;
}

bool ParamPageCanvas::Drawn(const QmSVirPRGCont &control) const
{
    return control.Visible;
}

int ParamPageCanvas::hit(const QPoint &at) const
{
    if (rules_.strictFirst) {
        for (int i = 0; i < count(); ++i) {
            const QmSVirPRGCont *c = At(i);
            if (c && Hittable(*c) && at.x() > c->Left && at.x() < c->Left + c->width && at.y() > c->Top
                && at.y() < c->Top + c->Height)
                return i;
        }
        return -1;
    }
    for (int i = count() - 1; i >= 0; --i) {
        const QmSVirPRGCont *c = At(i);
        if (c && Hittable(*c) && QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)).contains(at))
            return i;
    }
    return -1;
}

void ParamPageCanvas::mousePressEvent(QMouseEvent *event)
{
    Follow();
    const QPoint at = event->position().toPoint();
    const int i = hit(at);
    pressed_ = -1;
    pressPassed_ = false;
    claim_.Press(false);
    if (i < 0) {
        Pressed(-1, false);
        pressPassed_ = rules_.pressPassesUntaken;
        event->setAccepted(!pressPassed_);
        return;
    }
    const bool contextual = rules_.contextualPress && ControlInput::IsContextualPress(event);
    claim_.Press(contextual);
    const qint64 before = At(i)->mValue;
    const unsigned since = refreshes_;
    // A press may open what waits for the user (a list, a menu, a box); when it returns, the
    // page may be gone with its window.
    const QPointer<ParamPageCanvas> self(this);
    const bool taken = At(i)->EH_MouseDown(first_, second_, at.x(), at.y(), contextual);
    if (!self || !At(i))
        return;
    if (taken)
        pressed_ = i;
    if (rules_.pressRepaints) {
        refresh(entries_[size_t(i)]);
        update();
    } else if (At(i)->mValue != before && entries_[size_t(i)].refreshed <= since) {
        // A value the press made that no domain announced is still taken.
        refresh(entries_[size_t(i)]);
        update();
    }
    Pressed(i, pressed_ == i);
    pressPassed_ = pressed_ != i && rules_.pressPassesUntaken;
    event->setAccepted(!pressPassed_);
}

void ParamPageCanvas::contextMenuEvent(QContextMenuEvent *event) { claim_.Menu(event); }

void ParamPageCanvas::MovedBeyond(const QPoint &at)
{
    if (QmSVirPRGCont *c = At(AreaAt(at))) {
        New_ProgramModule::QMSACT = c;
        New_ProgramModule::ACT_READY = true;
    } else if (rules_.clearActiveOffControls) {
        New_ProgramModule::ACT_READY = false;
    }
}

void ParamPageCanvas::mouseMoveEvent(QMouseEvent *event)
{
    Follow();
    const QPoint at = event->position().toPoint();
    // A press a control took gets its drags whichever button made it.
    if (QmSVirPRGCont *c = At(pressed_); c && event->buttons() != Qt::NoButton) {
        const unsigned since = refreshes_;
        c->EH_MouseDrag(first_, second_, at.x(), at.y());
        refreshUnlessSince(entries_[size_t(pressed_)], since);
        update();
        return;
    }
    // Only a move with no button held hovers and is remembered for the wheel: after a drag the
    // wheel still steps the control the pointer last hovered, which is also the keyboard's target.
    // A held button whose press no control took moves nothing, neither the target nor a cursor.
    if (event->buttons() != Qt::NoButton) {
        // The host that took the press takes its drags: they come here, to the widget pressed.
        event->setAccepted(!pressPassed_);
        return;
    }
    pointer_ = at;
    hover(pointer_);
    event->setAccepted(true);
}

void ParamPageCanvas::hover(const QPoint &at)
{
    // A page whose controls take no keys leaves the target with the control last hovered.
    if (!rules_.hoverTargets || !rules_.takesKeys)
        return;
    if (QmSVirPRGCont *c = At(hit(at)))
        c->EH_MouseMove(first_, second_, at.x(), at.y());
    else
        MovedBeyond(at);
}

// The pointer may come in straight onto a widget that stands on the page and takes the moves
// there itself: the point it came in at is then the only one the page hears of.
void ParamPageCanvas::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    Follow();
    const QPoint at = event->position().toPoint();
    if (hit(at) < 0)
        hover(at);
}

void ParamPageCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    Follow();
    QmSVirPRGCont *c = At(pressed_);
    if (!c) {
        // The release of a press the host took is the host's too.
        event->setAccepted(!std::exchange(pressPassed_, false));
        return;
    }
    const QPoint at = event->position().toPoint();
    const unsigned since = refreshes_;
    c->Host = this;
    const QPointer<ParamPageCanvas> self(this);
    if (rules_.releaseReachesControl)
        c->EH_MouseUp(first_, second_, at.x(), at.y());
    if (self)
        Released(pressed_);
    if (self)
        afterInput(std::exchange(pressed_, -1), since);
}

void ParamPageCanvas::wheelEvent(QWheelEvent *event)
{
    if (!rules_.takesWheel) {
        event->ignore();
        return;
    }
    Follow();
    const QPoint at = rules_.wheelAtLastMove ? pointer_ : event->position().toPoint();
    int i = hit(at);
    if (i < 0 && !rules_.wheelAtLastMove)
        i = focus_;
    Wheeled(i);
    bool taken = false;
    if (QmSVirPRGCont *c = At(i)) {
        const unsigned since = refreshes_;
        const QPointer<ParamPageCanvas> self(this);
        // The controls count a turn down (toward the user) as positive; Qt the other way round.
        taken = c->EH_MouseWheel(first_, second_, at.x(), at.y(), -qint64(event->angleDelta().y()));
        if (!self)
            return;
        afterInput(i, since);
    }
    event->setAccepted(taken || !rules_.wheelPassesUntaken);
}

void ParamPageCanvas::keyPressEvent(QKeyEvent *event)
{
    QmSVirPRGCont *c = Focused();
    // Escape is the window's (it closes it), whichever control has the focus.
    if (!c || !rules_.takesKeys || event->key() == Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (rules_.keyboardTarget) {
        New_ProgramModule::QMSACT = c;
        New_ProgramModule::ACT_READY = true;
    }
    const unsigned since = refreshes_;
    c->Host = this;
    const QPointer<ParamPageCanvas> self(this);
    const bool taken = c->EH_KeyDown(first_, second_, KeyText(*event));
    if (!self)
        return;
    afterInput(focus_, since);
    event->setAccepted(taken || !rules_.keysPassUntaken);
}

void ParamPageCanvas::afterInput(int index, unsigned since)
{
    Entry &e = entries_[size_t(index)];
    // An announced change has refreshed the control already; a refused one or one no domain
    // announces (the virtual parameters) takes its value here.
    refreshUnlessSince(e, since);
    update();
}
