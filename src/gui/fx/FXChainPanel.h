#pragma once
#include <QImage>
#include <QWidget>

// The chain map of the FX chain editor: the boxes of the chain being edited as slots in one row
// (up to eight) or two, white routing lines through them in chain order, and each box's caption
// from FX_Module::ChainMapCaption. It keeps only the box count; the map is drawn into a picture of
// the panel's size and copied to the screen. A press released over a box reports Click with that
// box; a contextual click on a box reports PopUp with the box and the point in the parent's
// coordinates.
class FXChainPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FXChainPanel(QWidget *parent = nullptr);

    int NoOfFX = 0;
    QImage BUFF;
    int gwidth = 0, gHeight = 0;

    // Draws the map for n boxes (0-16) afresh; before the first paint it only keeps the count.
    void setChain(int n);
    // Redraws box n's slot and caption after its caption changed.
    void SetCaption(int n);
    void DrawChain(QPainter &g, int n);
    void reDraw(bool erase);
    void reDrawRect(int x, int y, int w, int h, bool erase);
    int FindBev(int x, int y) const;

signals:
    void Click(int box);
    void PopUp(int box, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawSlot(QPainter &g, int n);
    bool pressed_ = false;
};
