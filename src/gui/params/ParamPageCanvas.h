#pragma once
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "controls/ControlInput.h"
#include "params/ParamRows.h"

class QmSVirPRGCont;
class QPainter;

// One editor page of drawn parameter controls, built from the page's placement table: one control
// per placement row, defined from its domain's definition row. The canvas paints the controls,
// hit-tests the pointer, hands the control under it the presses, drags, releases and wheel turns,
// makes the control the pointer rests on the keyboard's target (New_ProgramModule::QMSACT, which
// the windows hand their keys to), and shows again what the core announces (Notify: one parameter
// changed, or a whole block arrived). A page of drawn parameter controls takes no keyboard focus
// and never focuses a control: the keys stay with the window. Values are the core domains'; a
// page with menus of its own registers its ParamDomainHandler.
//
// A page of looks (LookPage) that is a tab stop keeps a focused look, which the keys the page is
// given reach; Tab and Backtab move through its looks in order.
//
// The pages the editor names (the layer window's drawn pages, the setup and master pages, the
// program-common containers) are this class under their own names. This class owns the only
// paint loop, hit test and pointer, wheel, focus and key handling of the drawn pages; a page adds
// what is its own through the hooks below (its backdrop, a control's face, what it draws over the
// controls, a hit area beyond the controls, the context it follows).
class ParamPageCanvas : public QWidget
{
    Q_OBJECT
public:
    // domain: the page's domain code (a placement row may name another). first and second: the
    // two context numbers the page's controls carry (channel and layer, 0 and zone...).
    ParamPageCanvas(int domain, std::span<const ParamPlace> places, QWidget *parent = nullptr);
    explicit ParamPageCanvas(const ParamPage &page, QWidget *parent = nullptr);
    // A page of controls its host keeps and defines (the layer window's level fader): the page
    // draws and drives them, in the order given, without owning them; it takes their values only
    // as its context is set and as it hands them input (the host redraws them on changes).
    // Each is found anew whenever the page uses it (null: not there now).
    using Kept = std::function<QmSVirPRGCont *()>;
    ParamPageCanvas(int domain, std::vector<Kept> kept, QWidget *parent = nullptr);
    // A page of controls its host makes, with looks of their own and no definition rows
    // (LookPage): the page owns, draws and drives them; they hold no domain.
    ParamPageCanvas(std::vector<std::unique_ptr<QmSVirPRGCont>> controls, QWidget *parent = nullptr);
    ~ParamPageCanvas() override;

    // Virtual: a page may keep a context of its own (the setup common page always works on zone 0).
    virtual void SetContext(qint64 first, qint64 second);
    qint64 first() const { return first_; }
    qint64 second() const { return second_; }

    int count() const
    {
        if (unbuilt_)
            makeControls();
        return int(entries_.size());
    }
    // A control asked for makes a pending page ready first (see Deferred).
    QmSVirPRGCont *At(int index) const;
    // The control of a parameter (its first placement on the page); null when the page has none.
    QmSVirPRGCont *Control(int number, int domain = 0) const;
    // The index of that control, or -1.
    int IndexOf(int number, int domain = 0) const;
    QmSVirPRGCont *Focused() const;
    int FocusIndex() const { return focus_; }
    void SetFocusIndex(int index);

    // How the pointer finds a control. By default the last control whose rectangle holds the
    // point, edges included, and the wheel acts where it turns. Pages laid out as tight grids take
    // the first visible control whose rectangle strictly holds the point, turn the wheel at the
    // control under the last pointer move, and let a move over no control end keyboard stepping
    // of the control last hovered.
    struct PointerRules
    {
        bool strictFirst = false;
        bool wheelAtLastMove = false;
        bool clearActiveOffControls = false;
        // Whether a right-click (or a press with Meta) reaches the control as a contextual press.
        bool contextualPress = true;
        // Whether a wheel turn no control takes goes on to the host.
        bool wheelPassesUntaken = false;
        // Whether a press no control takes as the start of a drag (or a contextual press) goes
        // on to the host, with the drags and the release of that press, and a key the focused
        // control does not take (EH_KeyDown false).
        bool pressPassesUntaken = false;
        bool keysPassUntaken = false;
        // Whether the focused control becomes the keyboard target of the drawn controls
        // (New_ProgramModule::QMSACT), which the windows hand their keys to.
        bool keyboardTarget = true;
        // Whether the wheel steps the page's controls; a page without wheel handling hands every
        // turn on to the host.
        bool takesWheel = true;
        // Whether the page's controls take keys: a page without key handling makes none of them
        // the keyboard target.
        bool takesKeys = true;
        // Whether the pointer resting on the page changes the keyboard target at all; a canvas
        // that hosts one control for the pointer and the wheel only leaves it as it was.
        bool hoverTargets = true;
        // Whether the release of a press reaches the pressed control's own release handling; a
        // page that keeps it ends the press without it.
        bool releaseReachesControl = true;
        // Whether the page draws the pressed control anew at the press; a page that does not
        // shows a press only as the value it makes comes back (or through Pressed).
        bool pressRepaints = true;
    };
    void SetPointerRules(PointerRules rules) { rules_ = rules; }
    // Where the pointer counts as last moved before any move over the page: a wheel turn taken at
    // the last move lands there until the pointer has moved.
    void SetPointerStart(QPoint at) { pointer_ = at; }
    // Painting through a picture of the page's size (cleared for every paint, then shown): for
    // pages whose backdrop has see-through parts that must not mix with what is under the page.
    void SetOffscreen(bool offscreen) { offscreen_ = offscreen; }
    // The index of the control under a point by the page's rules, or -1.
    int ControlAt(const QPoint &at) const { return hit(at); }
    // The index of the control that took the press being held, or -1.
    int PressedIndex() const { return pressed_; }

    // A pending page takes its values now (see Deferred); a ready one is left as it is.
    void Ready() const
    {
        if (pending_)
            makeReady();
    }

    // Takes every value from its domain again.
    void Refresh();
    // Takes one parameter's value again.
    void RefreshParameter(int domain, int number);

protected:
    // A page built before it is seen: its controls are made when first counted or asked for, and
    // it takes their values (after its own Prepare) only when it is first painted or a control
    // of it is asked for. A window that builds every page at its opening pays only for the pages
    // in view. Its owner gives it its geometry: the controls do not size it.
    struct Deferred
    {
    };
    ParamPageCanvas(int domain, std::span<const ParamPlace> places, QWidget *parent, Deferred);
    bool Pending() const { return pending_; }
    // What a deferred page does once its controls are made (before any is handed out).
    virtual void ControlsMade() { }
    // What a deferred page does as it becomes ready, before it takes its values.
    virtual void Prepare() { }
    // Whether the page's paint shows what its controls hold (their pictures and texts). A deferred
    // page whose faces come from elsewhere is painted with its controls made but not yet holding
    // values, and takes them right after that first paint, or as soon as a control is asked for.
    virtual bool FacesShowControls() const { return true; }
    // A control by index, for the page's own setting up: a pending page stays pending.
    QmSVirPRGCont *Held(int index) const;
    // Lists, after the page's own, a control its host keeps and defines (see Kept): null while it
    // is not on the page.
    void AddKept(Kept kept, int domain);

    // After SetContext has taken every value again: a page with rules of its own applies them.
    virtual void ContextChanged() { }

    // --- hooks
    // Before every paint, press, move, release and wheel turn: a page that follows the editor's
    // current channel, layer or zone takes it here.
    virtual void Follow() { }
    // Under the controls; the editor background unless a page has its own.
    virtual void PaintBackdrop(QPainter &p);
    // The part of the page the paint being made shows again, in page coordinates.
    QRect PaintArea() const { return paintArea_; }
    // Whether the page lays the whole backdrop of the control at a place itself before the control
    // is first drawn (its glass): the control's picture is then not painted as it is made.
    virtual bool LaysBackdrop(const ParamPlace &) const { return false; }
    // Whether the backdrop covers every pixel it paints with an opaque one. Nothing under such a
    // page shows through what it draws, so an offscreen page paints in place: drawn through the
    // picture it would show the same pixels, at the cost of clearing and copying it.
    virtual bool BackdropOpaque() const { return false; }
    // One visible control at its place; by default the control's picture as it stands.
    virtual void PaintFace(QPainter &p, QmSVirPRGCont &control);
    // What a new value of the control shows again: by default its rectangle. A face that draws
    // beyond it (a caption under a knob) names the whole area it draws.
    virtual QRegion FaceArea(const QmSVirPRGCont &control) const;
    // Over the controls.
    virtual void PaintOverlay(QPainter &) { }
    // A hit area beyond the controls: the index of the control a point no control holds stands
    // for (a move there makes it the keyboard's target), or -1.
    virtual int AreaAt(const QPoint &) const { return -1; }
    // Whether a control takes part in the hit test, and whether the page draws it: by default a
    // visible one.
    virtual bool Hittable(const QmSVirPRGCont &control) const;
    virtual bool Drawn(const QmSVirPRGCont &control) const;
    // After a press went to the control at index (-1: to none); pressed tells whether the
    // control took it as the start of a drag.
    virtual void Pressed(int index, bool pressed)
    {
        Q_UNUSED(index)
        Q_UNUSED(pressed)
    }
    // Before a wheel turn goes to the control at index (-1: to none), found by the page's rules.
    virtual void Wheeled(int index) { Q_UNUSED(index) }
    // After the release of a press went to the control at index.
    virtual void Released(int index) { Q_UNUSED(index) }
    // A pointer move at a page point that no control holds: the hit area's control becomes the
    // keyboard's target, or (by the page's rules) nothing stays it. For child widgets that stand
    // for a hit area and hand their moves on.
    void MovedBeyond(const QPoint &at);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Entry
    {
        std::unique_ptr<QmSVirPRGCont> owned;  // null for a control the host keeps
        Kept kept;
        int domain;
        // The count of refreshes of the page when this entry last took its value.
        unsigned refreshed = 0;
        QmSVirPRGCont *control() const { return owned ? owned.get() : kept(); }
    };
    void build(std::span<const ParamPlace> places, bool sizeToControls = true);
    void makeReady() const;
    void makeControls() const;
    void paintPage(QPainter &p);
    void followNotify();
    // Whether a change announced at a domain's two context numbers is one the page shows: the
    // program pages show one channel, the layer pages one layer of it; the other domains'
    // controls find their place themselves.
    bool showsPlace(int domain, int first, int second) const;
    void refreshDomain(int domain);
    void refresh(Entry &entry);
    // Takes the entry's value again unless it took it since the count `since` (the change the
    // input made was announced and the entry refreshed then).
    void refreshUnlessSince(Entry &entry, unsigned since);
    // After an input event handed to the control at index, begun at the refresh count `since`:
    // its value from the domain again, once.
    void afterInput(int index, unsigned since);
    int hit(const QPoint &at) const;
    // A pointer resting at a page point with no button held: the control there becomes the
    // keyboard target, or the page's rules say what a point beyond the controls does.
    void hover(const QPoint &at);
    int step(int from, int direction) const;
    bool focusable(int index) const;

    int domain_;
    qint64 first_ = 0, second_ = 0;
    std::vector<Entry> entries_;
    int focus_ = -1;
    int pressed_ = -1;
    bool pressPassed_ = false;  // the press held now went on to the host
    ControlInput::ContextualClaim claim_;  // a contextual press a control answered
    QPoint pointer_;
    PointerRules rules_;
    bool offscreen_ = false;
    QRect paintArea_;
    mutable bool pending_ = false;
    unsigned refreshes_ = 0;
    mutable bool unbuilt_ = false;
    std::vector<ParamPlace> places_;  // a deferred page's placements, until its controls are made
};
