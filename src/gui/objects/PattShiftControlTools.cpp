// The tool buttons of the pattern step editor: drag mode, chords, step functions, keys mode and
// "Write".
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QTimer>

#include "PattShiftControl.h"
#include "SliderGroupClass.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/PopupMenu.h"
#include "dialogs/WriteObj.h"

namespace {

// Runs the menu and waits for it to close. Each action carries its list index as data, so the
// result is the position in entries, or -1 when the menu closes without a choice.
int choose(const QStringList &entries, QPoint at)
{
    QMenu menu;
    for (int i = 0; i < entries.size(); ++i)
        menu.addAction(entries[i])->setData(i);
    const QAction *chosen = PopupMenu::exec(menu, at);
    return chosen ? chosen->data().toInt() : -1;
}

}  // namespace

// A button's index doubles as the kind BarAction expects, and the menu opens at the button's lower
// left corner. Index 5 matches no kind there and comes back without a menu, then goes on to the
// keys toggle below.
void PattShiftControl::butFClick(int index)
{
    if (PatType == 163 || PatType == 164) {
        const Button_Class *b = butF_[size_t(index)];
        const QPoint at = b->mapToGlobal(QPoint(0, b->height()));
        BarAction(index, at.x(), at.y());
    }
    if (index != kKeysButton)
        return;
    Button_Class *keys = butF_[kKeysButton];
    keys->mValue = !keys->mValue;
    keys->reDraw(false);
    AcceptArpKey = keys->mValue;
    showHeaderLabels(!AcceptArpKey);
    // The status label is laid out above the visible area; it now takes the place of the length
    // caption, which showHeaderLabels has just hidden.
    statN_->move(labLen_->pos());
    statN_->setVisible(AcceptArpKey);
    timer2_->start();
}

void PattShiftControl::showHeaderLabels(bool show)
{
    for (QLabel *l : { labLen_, stepNC_, stepsNum_, labStep_, stepVC_, labToStep_ })
        l->setVisible(show);
}

void PattShiftControl::BarAction(int kind, int x, int y)
{
    if (kind == kWriteAction) {
        writePattern();
        return;
    }
    QStringList entries;
    if (kind == 0)
        entries = { QStringLiteral("Silder"), QStringLiteral("Free Hand") };
    else if (kind == 1)
        for (const PatternSteps::Chord &c : PatternSteps::kChords)
            entries << QString::fromLatin1(c.name);
    else if (kind == 2)
        for (const PatternSteps::Function &f : PatternSteps::kFunctions)
            entries << QString::fromLatin1(f.name);
    else
        return;
    const int chosen = choose(entries, QPoint(x, y));
    // A dismissed menu gives -1 and changes nothing.
    if (chosen < 0 || chosen >= entries.size())
        return;
    if (kind == 0)
        PatSlid()->grmode = chosen;
    else if (kind == 1)
        ApplyChord(chosen);
    else
        ApplyFunction(PatternSteps::kFunctions[chosen].code);
}

// The lambda writes to a local variable by reference, so the connection must end before this
// method returns. An ID still at -1 means no object of this type was stored, and Written is then
// not called.
void PattShiftControl::writePattern()
{
    // The dialog stores the pattern itself; the host then lists it and selects it again.
    qint64 stored = -1;
    const auto watch
        = connect(&NOTIFY(), &Notify::storeObjectChanged, this, [&stored, this](int kind, int id) {
              if (kind == PatType)
                  stored = id;
          });
    const QByteArray image = RenderPattern();
    WriteObj().ShowMe(PNX, PatType, 0, image, NameX);
    disconnect(watch);
    if (stored >= 0 && Written)
        Written(stored);
}

void PattShiftControl::ApplyChord(int chord)
{
    for (const PatternSteps::StepWrite &w : PatternSteps::ApplyChord(StepVal, range(), chord))
        SetValue(w.step, w.value);
}

void PattShiftControl::ApplyFunction(int code)
{
    const PatternSteps::StepArray old = StepVal;
    // The upper bound of bounded() is exclusive, so hi + 1 lets hi itself come up: 0 and 3 give 0,
    // 1, 2 or 3.
    const auto random = [](qint64 lo, qint64 hi) { return QRandomGenerator::global()->bounded(lo, hi + 1); };
    const auto writes = PatternSteps::ApplyFunction(old, CopyST, range(), code, random);
    const bool octave = code == PatternSteps::kOctaveUp || code == PatternSteps::kOctaveDown;
    for (const PatternSteps::StepWrite &w : writes) {
        // Octave moves go to the sliders as differences from the values before the first write: a
        // step going from 60 to 72 is an increment of 12.
        if (octave)
            PatSlid()->Increment(w.step, w.value - old[size_t(w.step)]);
        else
            SetValue(w.step, w.value);
    }
}
