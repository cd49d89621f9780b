#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>

#include "params/ParamPageCanvas.h"
#include "program/OrganWindowRules.h"

// A drawn panel of the organ window and of the percussion window: the organ, program-common and
// layer controls of its slot list (OrganWindowRules) over its skin, hit-tested strictly in slot
// order with the wheel at the last pointer move. Organ and common controls show the current
// channel's values, layer controls the current layer's. The window routes each changed value to
// the one panel that shows it (Par_SetValueK, Par_SetValueC, Par_SetValueL) and hides or shows
// the drawbars (Par_SetVisibleK). Only the drawbar and pitch-and-amp panels leave a hidden
// control out of the hit test and of the paint; the others show and take every listed control.
class OrganPanel : public ParamPageCanvas
{
    Q_OBJECT
public:
    using Panel = OrganWindowRules::Panel;
    explicit OrganPanel(Panel panel, QWidget *parent = nullptr);

    Panel Id() const { return spec_.panel; }
    const OrganWindowRules::PanelSpec &Spec() const { return spec_; }

    void Par_SetValueK(qint64 parameter);
    void Par_SetValueC(qint64 parameter);
    void Par_SetValueL(qint64 parameter);
    void Par_SetVisibleK(qint64 parameter, bool visible);
    // The parameter number under a point by the panel's hit test, or -1.
    qint64 FindControl(qint64 x, qint64 y) const;
    // The number of the control under the last press, -1 when it hit none.
    qint64 Cur_Cnt = 0;
    // The pitch-and-amp panel builds its skin again each time it is shown.
    bool Initialized = false;
    void Initialize();
    const QImage &Background() const { return Pic; }

    // A text of the skin as it was drawn: its font and colour, the point its baseline starts at
    // and the rectangle the font's metrics give it there (advance wide, ascent plus descent high).
    struct SkinLabel
    {
        QString text;
        QFont font;
        QColor colour;
        QPoint baseline;
        QRect rect;
    };
    const QList<SkinLabel> &SkinLabels() const { return labels_; }
    // The outlined rounded frames of the skin, with the width and height of their corner arcs and
    // their colour.
    struct SkinFrame
    {
        QRect rect;
        int corner;
        QColor colour;
    };
    const QList<SkinFrame> &SkinFrames() const { return frames_; }

protected:
    void Follow() override;
    void PaintBackdrop(QPainter &p) override;
    void PaintFace(QPainter &p, QmSVirPRGCont &control) override;
    void Pressed(int index, bool pressed) override;
    bool Hittable(const QmSVirPRGCont &control) const override;
    bool Drawn(const QmSVirPRGCont &control) const override;

private:
    void redraw(int domain, qint64 parameter, bool skipHidden);
    void Punch();
    void AddGlass();
    void paintSkin(QPainter &g);
    // A skin text in "Arial", or in the given family (an empty one: the application's font).
    void label(QPainter &g, int x, int y, const QString &s, const QColor &c, int size, bool bold,
        bool italic = false, const QString &family = QStringLiteral("Arial"));
    void frame(QPainter &g, const QRect &r, int corner, const QColor &c);

    const OrganWindowRules::PanelSpec &spec_;
    QImage Pic;
    QList<SkinLabel> labels_;
    QList<SkinFrame> frames_;
};

// The panels under the names the windows know them by.
template <OrganWindowRules::Panel Which> class OrganPanelOf : public OrganPanel
{
public:
    explicit OrganPanelOf(QWidget *parent = nullptr)
        : OrganPanel(Which, parent)
    {
    }
};
using QrnC_ToneWhCon = OrganPanelOf<OrganWindowRules::Panel::ToneWheel>;
using QrnC_EQCon = OrganPanelOf<OrganWindowRules::Panel::EQ>;
using QrnC_MiscCon = OrganPanelOf<OrganWindowRules::Panel::Misc>;
using QrnC_DrawBarCon = OrganPanelOf<OrganWindowRules::Panel::DrawBar>;
using QrnC_ModWinCon = OrganPanelOf<OrganWindowRules::Panel::ModWin>;
using QrnC_PercCon = OrganPanelOf<OrganWindowRules::Panel::Perc>;
