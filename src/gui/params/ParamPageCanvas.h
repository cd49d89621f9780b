#pragma once
#include <QWidget>
#include <memory>
#include <span>
#include <vector>

#include "params/ParamRows.h"

class QmSVirPRGCont;

// One editor page of drawn parameter controls, built from the page's placement table: one control
// per placement row, defined from its domain's definition row. The canvas paints the controls,
// hit-tests the pointer, keeps the focus order (the table's order; Tab and Backtab move through
// it, arrows and the wheel step the focused or pointed control), speaks the focused control, and
// shows again what the core announces (Notify: one parameter changed, or a whole block arrived).
// Values are the core domains'; a page with menus of its own registers its ParamDomainHandler.
//
// The pages the editor names (the layer window's drawn pages, the setup and master pages, the
// program-common containers) are this class under their own names.
class ParamPageCanvas : public QWidget
{
    Q_OBJECT
public:
    // domain: the page's domain code (a placement row may name another). first and second: the
    // two context numbers the page's controls carry (channel and layer, 0 and zone...).
    ParamPageCanvas(int domain, std::span<const ParamPlace> places, QWidget *parent = nullptr);
    explicit ParamPageCanvas(const ParamPage &page, QWidget *parent = nullptr);
    ~ParamPageCanvas() override;

    // Virtual: a page may keep a context of its own (the setup common page always works on zone 0).
    virtual void SetContext(qint64 first, qint64 second);
    qint64 first() const { return first_; }
    qint64 second() const { return second_; }

    int count() const { return int(entries_.size()); }
    QmSVirPRGCont *At(int index) const;
    // The control of a parameter (its first placement on the page); null when the page has none.
    QmSVirPRGCont *Control(int number, int domain = 0) const;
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
    };
    void SetPointerRules(PointerRules rules) { rules_ = rules; }
    // The index of the control under a point by the page's rules, or -1.
    int ControlAt(const QPoint &at) const { return hit(at); }
    // The index of the control that took the press being held, or -1.
    int PressedIndex() const { return pressed_; }

    // Takes every value from its domain again.
    void Refresh();
    // Takes one parameter's value again.
    void RefreshParameter(int domain, int number);

protected:
    // After SetContext has taken every value again: a page with rules of its own applies them.
    virtual void ContextChanged() { }
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Entry
    {
        std::unique_ptr<QmSVirPRGCont> control;
        int domain;
    };
    void build(std::span<const ParamPlace> places);
    void followNotify();
    void refreshDomain(int domain);
    void refresh(Entry &entry);
    // After an input event handed to the control at index: its value from the domain again.
    void afterInput(int index, qint64 before);
    int hit(const QPoint &at) const;
    int step(int from, int direction) const;
    bool focusable(int index) const;

    int domain_;
    qint64 first_ = 0, second_ = 0;
    std::vector<Entry> entries_;
    int focus_ = -1;
    int pressed_ = -1;
    QPoint pointer_;
    PointerRules rules_;
};
