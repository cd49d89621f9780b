// The walk's layout checks: texts a control is too small for, and controls beyond their parent.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include "PaintsAnything.h"
#include "WindowWalk.h"
#include "controls/ShadedFace.h"
#include "params/ControlText.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "setup/ButtonComClass.h"

namespace {

// Rows of a list beyond these are not measured: the checks stay quick on long banks.
constexpr int kRowsMeasured = 200;

QString nameOf(const QWidget &w)
{
    QString name = QString::fromLatin1(w.metaObject()->className());
    if (!w.objectName().isEmpty())
        name += QLatin1Char(' ') + w.objectName();
    return name;
}

// Places their layouts put a few pixels past the parent's right edge (the data-file window's body
// as wide as the window from a left inset of 4, the setup arrangement's dependency list one pixel
// past its container): the cut pixels are the border's, nothing they show.
struct Overhang
{
    const char *name;
    int pixels;
};
constexpr Overhang kRightOverhangs[] = { { "QWidget VyxPrgC", 4 }, { "SetupDepList", 1 } };

// Labels and boxes their windows place just so, past an edge: a status line wider than what is left
// of its selector, a caption a pixel above its panel, a tick box running past its window's side, a
// button a pixel past its key zone.
// Their text begins inside; what passes the edge is the control's empty end or its top pixel. The
// main window's bottom bar stands at its design place until the first resize, 6 pixels past the
// right side and 5 below: what passes the edge is its tile and the empty foot of its texts.
struct FixedPlace
{
    const char *name;
    const char *parent;
    QRect place;
};
const FixedPlace kFixedPlaces[] = {
    { "QLabel Stat", "KeyMSelWindow KeyMSel", QRect(236, 3, 511, 20) },
    { "QLabel", "SongSelectWindow SongSelect", QRect(234, 22, 243, 16) },
    { "QLabel", "PattShiftControl PSC", QRect(372, -1, 58, 16) },
    { "QCheckBox", "LFAVORGWindow", QRect(383, 14, 100, 20) },
    { "QWidget BottomBar", "QWidget", QRect(0, 625, 1015, 20) },
    // The layer window's learn button on its key zone's corner, whose own width (596) leaves the
    // last of the button's 26 pixel columns outside.
    { "QWidget", "KeyZoneClass", QRect(571, 5, 26, 13) },
    // The setup EQ window's two panels, made at left -512 and left there until the first setup FX
    // block (or "Mode" edit) moves them to 6 or -906; off line none comes, and their right parts
    // reach into the window.
    { "ParamPageCanvas CMN_STPcompCon", "QWidget WindowContents", QRect(-512, 24, 889, 200) },
    { "ParamPageCanvas CMN_STPeqCon", "QWidget WindowContents", QRect(-512, 229, 727, 200) },
};

bool laidOutPastAnEdge(const QWidget &w, const QRect &drawn, const QRect &parent)
{
    for (const Overhang &o : kRightOverhangs)
        if (nameOf(w) == QLatin1String(o.name) && drawn.left() >= parent.left() && drawn.top() >= parent.top()
            && drawn.bottom() <= parent.bottom() && drawn.right() - parent.right() <= o.pixels)
            return true;
    for (const FixedPlace &f : kFixedPlaces)
        if (nameOf(w) == QLatin1String(f.name) && nameOf(*w.parentWidget()) == QLatin1String(f.parent)
            && drawn == f.place)
            return true;
    return false;
}

int widthOf(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

void report(QStringList &out, const QWidget &w, const QString &text, int needs, int has)
{
    out << QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(nameOf(w), text).arg(needs).arg(has);
}

void label(const QLabel &l, QStringList &out)
{
    QString text = l.text();
    if (text.isEmpty())
        return;
    if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText();
    }
    const QFontMetrics fm(l.font());
    const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    if (l.wordWrap()) {
        const QRect needed = fm.boundingRect(room, int(l.alignment()) | Qt::TextWordWrap, text);
        if (needed.height() > room.height())
            report(out, l, text, needed.height(), room.height());
        return;
    }
    const int indent = l.indent() > 0 ? l.indent() : 0;
    const int needs = widthOf(fm, text) + indent;
    if (needs > room.width())
        report(out, l, text, needs, room.width());
    // The text's own ink from its top to its bottom, lines apart by the font's spacing: a line of
    // digits needs no room for descenders.
    const QStringList lines = text.split(QLatin1Char('\n'));
    int high = (int(lines.size()) - 1) * fm.lineSpacing();
    int ink = 0;
    for (const QString &line : lines)
        ink = std::max(ink, fm.tightBoundingRect(line).height());
    high += ink;
    if (high > room.height())
        report(out, l, text, high, room.height());
}

void button(const QAbstractButton &b, QStringList &out)
{
    QString text = b.text();
    text.remove(QLatin1Char('&'));
    if (text.isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = text;
    opt.icon = b.icon();
    opt.iconSize = b.iconSize();
    QRect room;
    if (qobject_cast<const QCheckBox *>(&b))
        room = b.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &b);
    else if (qobject_cast<const QRadioButton *>(&b))
        room = b.style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, &b);
    else if (qobject_cast<const QPushButton *>(&b))
        room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
    else
        return;
    const int needs = widthOf(b.fontMetrics(), text) + (b.icon().isNull() ? 0 : b.iconSize().width() + 4);
    if (needs > room.width())
        report(out, b, text, needs, room.width());
}

void combo(const QComboBox &c, QStringList &out)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    const QRect field = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    // The line edit of an editable box and the painted text of another keep a margin each side.
    const int room = field.width() - 4;
    const QFontMetrics fm(c.isEditable() && c.lineEdit() ? c.lineEdit()->font() : c.font());
    // Every row may be the one shown.
    for (int i = 0; i < std::min(c.count(), kRowsMeasured); ++i) {
        const QString text = c.itemText(i);
        if (const int needs = widthOf(fm, text); needs > room)
            report(out, c, text, needs, room);
    }
}

void cells(const QAbstractItemView &view, QStringList &out)
{
    const QAbstractItemModel *model = view.model();
    if (!model)
        return;
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int indicator = view.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &view);
    const int rows = std::min(model->rowCount(view.rootIndex()), kRowsMeasured);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < model->columnCount(view.rootIndex()); ++c) {
            const QModelIndex at = model->index(r, c, view.rootIndex());
            const QRect cell = view.visualRect(at);
            const QString text = at.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || cell.width() <= 0)
                continue;
            const QVariant font = at.data(Qt::FontRole);
            const QFontMetrics fm(font.isValid() ? font.value<QFont>() : view.font());
            int room = cell.width() - 2 * margin;
            if (at.data(Qt::CheckStateRole).isValid())
                room -= indicator + 2 * margin;
            // A list whose rows may be wider than the list scrolls sideways to them.
            const bool scrolls = view.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                && !qobject_cast<const QHeaderView *>(&view) && view.inherits("QListView");
            if (const int needs = widthOf(fm, text); needs > room && !scrolls)
                report(out, view, QStringLiteral("row %1 column %2: %3").arg(r).arg(c).arg(text), needs, room);
        }
}

void headings(const QHeaderView &head, QStringList &out)
{
    if (!head.model())
        return;
    const int margin = head.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &head);
    const QFontMetrics fm(head.font());
    for (int s = 0; s < head.count(); ++s) {
        if (head.isSectionHidden(s) || head.sectionSize(s) <= 0)
            continue;
        const QString text = head.model()->headerData(s, head.orientation(), Qt::DisplayRole).toString();
        const int room = head.sectionSize(s) - 2 * margin;
        if (const int needs = widthOf(fm, text.trimmed()); !text.isEmpty() && needs > room)
            report(out, head, QStringLiteral("heading %1: %2").arg(s).arg(text), needs, room);
    }
}

void drawnButton(const Button_Class &b, QStringList &out)
{
    if (b.HasPicture || b.Caption.isEmpty())
        return;
    // The caption is drawn in the face's Arial at the button's pixel size, centred or from x 6.
    const QFontMetricsF fm(ShadedFace::ArialFont(qreal(b.FontSize), b.Bold));
    const int needs = int(std::ceil(fm.horizontalAdvance(b.Caption))) + (b.NotCentered ? 6 : 0);
    if (needs > b.width())
        report(out, b, b.Caption, needs, b.width());
}

// The word of a routing-mode button, in the 8-pixel face font, on its 34 x 11 face.
void modeButton(const ButtonComClass &b, QStringList &out)
{
    const QString text = ButtonComClass::ModeText(b.TypeX, b.Value);
    if (text.isEmpty())
        return;
    QFont f = b.font();
    f.setPixelSize(8);
    const int needs = int(std::ceil(QFontMetricsF(f).horizontalAdvance(text)));
    if (needs > b.width())
        report(out, b, text, needs, b.width());
}

// The value fields of a page of drawn controls: a field shrinks its value down to 7 pixels before
// it gives up, so a value is cut only where even that is too wide for the box.
void drawnFields(const ParamPageCanvas &page, QStringList &out)
{
    constexpr qint64 kSmallest = 7;
    // A mixer strip paints its chain names on labels of its own, which cut a long name at their
    // edge by design; its controls' own value fields are never shown.
    if (page.inherits("MixComp"))
        return;
    for (int i = 0; i < page.count(); ++i) {
        const QmSVirPRGCont *c = page.At(i);
        if (!c || !c->Visible || c->CntType != 0 || c->ValueLabWidth <= 0
            || c->ValueLabel.trimmed().isEmpty())
            continue;
        const QString text = QString::fromUtf8(c->ValueLabel);
        const double needs = ControlText::Width(text, kSmallest, false);
        const double room = c->ValueRoom();
        if (needs > room + 0.5)
            report(out, page, QStringLiteral("%1: %2").arg(QString::fromLatin1(c->caption), text),
                int(std::ceil(needs)), int(room));
    }
}

}  // namespace

QStringList WindowWalk::undrawnButtons(const QWidget &window)
{
    QStringList out;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(const_cast<QWidget *>(&window)) || w->size().isEmpty())
            continue;
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<Button_Class *>(w)
            && !qobject_cast<ButtonComClass *>(w))
            continue;
        if (!PaintsAnything(*w))
            out << QStringLiteral("%1 at %2,%3 %4x%5 draws nothing")
                       .arg(nameOf(*w))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height());
    }
    return out;
}

QStringList WindowWalk::cutTexts(const QWidget &window)
{
    QStringList out;
    QList<QWidget *> all = window.findChildren<QWidget *>();
    all.prepend(const_cast<QWidget *>(&window));
    for (QWidget *w : all) {
        if (w->isWindow() && w != &window)
            continue;
        if (w != &window && !w->isVisibleTo(&window))
            continue;
        // A combo box's own line edit is measured with the box.
        if (qobject_cast<QComboBox *>(w->parentWidget()) && qobject_cast<QLineEdit *>(w))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            label(*l, out);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            button(*b, out);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            combo(*c, out);
        else if (auto *h = qobject_cast<QHeaderView *>(w))
            headings(*h, out);
        else if (auto *v = qobject_cast<QAbstractItemView *>(w))
            cells(*v, out);
        else if (auto *d = qobject_cast<Button_Class *>(w))
            drawnButton(*d, out);
        else if (auto *m = qobject_cast<ButtonComClass *>(w))
            modeButton(*m, out);
        else if (auto *page = qobject_cast<ParamPageCanvas *>(w))
            drawnFields(*page, out);
    }
    return out;
}

QStringList WindowWalk::drawnOutside(const QWidget &window)
{
    QStringList out;
    for (QWidget *w : window.findChildren<QWidget *>()) {
        QWidget *parent = w->parentWidget();
        if (w->isWindow() || !parent || !w->isVisibleTo(const_cast<QWidget *>(&window)))
            continue;
        // What a scroll area shows is larger than it by design: it scrolls.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(parent->parentWidget());
            area && area->viewport() == parent)
            continue;
        // What a control draws: its rectangle, or the part its mask leaves.
        const QRect drawn = w->mask().isEmpty() ? w->geometry() : w->mask().boundingRect().translated(w->pos());
        // A control put wholly beyond its parent is parked there out of sight and draws nothing;
        // one that straddles the edge is drawn cut.
        if (parent->rect().intersects(drawn) && !parent->rect().contains(drawn)
            && !laidOutPastAnEdge(*w, drawn, parent->rect()))
            out << QStringLiteral("%1 at %2,%3 %4x%5 beyond %6 of %7x%8")
                       .arg(nameOf(*w))
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(nameOf(*parent))
                       .arg(parent->width())
                       .arg(parent->height());
    }
    return out;
}
