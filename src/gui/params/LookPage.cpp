#include "LookPage.h"

#include <QMouseEvent>
#include <QPainter>
#include <memory>
#include <vector>

#include "QmSVirPRGCont.h"
#include "controls/ControlInput.h"

namespace {

// A look takes only the keys the page is given: the windows' keys go on to the drawn parameter
// controls they went to before.
constexpr ParamPageCanvas::PointerRules kLookRules {
    .wheelPassesUntaken = true, .keysPassUntaken = true, .keyboardTarget = false
};

}  // namespace

// One look of the page: a drawn control whose input goes to the page's hooks. It keeps only its
// place; what it shows and does is the page's.
class LookPage::Look : public QmSVirPRGCont
{
public:
    // No parameter number: a page asked for a parameter's control never finds a look.
    explicit Look(int index)
        : index_(index)
    {
        Visible = true;
        xIndex = -1;
    }

    LookPage *page = nullptr;
    int index() const { return index_; }

    bool EH_MouseDown(qint64, qint64, qint64 x, qint64 y, bool contextual) override
    {
        return page->PressLook(index_, QPoint(int(x), int(y)), contextual);
    }
    void EH_MouseDrag(qint64, qint64, qint64 x, qint64 y) override
    {
        page->DragLook(index_, QPoint(int(x), int(y)));
    }
    void EH_MouseUp(qint64, qint64, qint64 x, qint64 y) override
    {
        page->ReleaseLook(index_, QPoint(int(x), int(y)));
    }
    void EH_MouseMove(qint64, qint64, qint64 x, qint64 y) override
    {
        page->HoverLook(index_, QPoint(int(x), int(y)));
    }
    bool EH_MouseWheel(qint64, qint64, qint64 x, qint64 y, qint64 delta) override
    {
        page->wheelDown_ = delta > 0 ? 1 : delta < 0 ? -1 : 0;
        return page->WheelLook(index_, QPoint(int(x), int(y)), ControlInput::WheelStepDown(delta));
    }
    bool EH_KeyDown(qint64, qint64, const QByteArray &key) override { return page->KeyLook(index_, key); }
    // A look speaks nothing and draws no focus frame of the drawn parameter control's.
    void EH_GotFocus(qint64, qint64) override { }
    void EH_LostFocus(qint64, qint64) override { }

private:
    int index_;
};

LookPage::LookPage(QWidget *parent, int count)
    : ParamPageCanvas(
        [count] {
            std::vector<std::unique_ptr<QmSVirPRGCont>> looks;
            for (int i = 0; i < count; ++i)
                looks.push_back(std::make_unique<Look>(i));
            return looks;
        }(),
        parent)
{
    setMouseTracking(false);
    SetPointerRules(kLookRules);
    for (int i = 0; i < count; ++i)
        static_cast<Look *>(At(i))->page = this;
    SetFocusIndex(0);
}

void LookPage::PaintFace(QPainter &p, QmSVirPRGCont &control)
{
    PaintLook(p, static_cast<Look &>(control).index());
}

// Before every paint and pointer event: a look covers the page as it is now (a page may be sized
// while hidden, without a resize event), its far edges included, as a widget of its own took
// every point it was given.
void LookPage::Follow()
{
    for (int i = 0; i < count(); ++i) {
        QmSVirPRGCont *look = At(i);
        look->Left = look->Top = 0;
        look->width = width() + 1;
        look->Height = height() + 1;
    }
}

void LookPage::PassUntakenPresses()
{
    PointerRules rules = kLookRules;
    rules.pressPassesUntaken = true;
    SetPointerRules(rules);
}

void LookPage::leaveEvent(QEvent *event)
{
    ParamPageCanvas::leaveEvent(event);
    unsetCursor();
}

void LookPage::mousePressEvent(QMouseEvent *event)
{
    pressButton_ = event->button();
    pressModifiers_ = event->modifiers();
    ParamPageCanvas::mousePressEvent(event);
}
