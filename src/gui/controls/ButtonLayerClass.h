#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

#include "controls/ControlInput.h"

// The strip that sums up one layer of the program being edited: number, mute and solo LEDs,
// name, two key maps, level, key range on a small keyboard and a sketch of the two ASR
// envelopes. Every paint puts the strip together again from its properties in a back buffer.
// A press on the LEDs toggles them and tells the host; a press on the body opens the layer; a
// contextual click asks for the layer's menu.
class ButtonLayerClass : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonLayerClass(QWidget *parent = nullptr);

    qint64 RC = 0, GC = 0, BC = 0;
    std::array<QImage, 2> LabP;
    bool DraG = false;
    qint64 KeyL = 0, KeyR = 0;
    QString CapCat, CapName, CapGain, CapPan;
    std::array<qint64, 15> AX1{}, AX2{};
    std::array<QString, 2> CapKeyMap;
    bool MDown = false;
    qint64 Mute = 0, Solo = 0;
    qint64 Layer_FX_Mode = 0, Layer_Alt = 0;
    bool MouseC = false;
    QColor EnvColor_D, EnvColor_F;
    QString mCapName;
    QImage BUFF;
    qint64 gwidth = 0, gHeight = 0;
    QImage BG;
    // Index in the host's strip of layers; −1 for a button placed on its own.
    qint64 ControlIndex = -1;

    void Set_NameCap(const QString &name);
    void Set_KeyMap(qint64 slot, qint64 id);
    void Set_Gain(const QString &text);
    void Set_KeyZone(qint64 low, qint64 high);
    void Set_ASR(qint64 delay1, qint64 attack1, qint64 release1, qint64 delay2, qint64 attack2, qint64 release2);
    void Set_Mute(qint64 state);
    void Set_Solo(qint64 state);
    void HideMe();
    void ShowMe();
    void Pic_Up();
    void reDraw(bool erase);
    void reDrawRect(qint64 x, qint64 y, qint64 width, qint64 height, bool erase);

    // The area painters; each returns a new picture.
    QImage SetNameCap() const;
    QImage SetKeyZone() const;
    QImage SetKeyMap(qint64 slot) const;
    QImage SetASR() const;
    QImage SetGain() const;
    QImage MakeLayer() const;
    void DrawBevel(qint64 index, qint64 width, qint64 height);

signals:
    void Click();
    void Pop(qint64 x, qint64 y);
    void PopMute(qint64 state);
    void PopSolo(qint64 state);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void PicDn();
    void ensureBuffer();
    void drawArea(const QImage &area, int x, int y);
    static bool inMute(qint64 x, qint64 y) { return x >= 20 && x <= 32 && y >= 21 && y <= 29; }
    static bool inSolo(qint64 x, qint64 y) { return x >= 45 && x <= 56 && y >= 21 && y <= 29; }
    bool opened_ = false;
    bool held_ = false;   // a press on the body is being held: the pressed look shows
    ControlInput::ContextualClaim claim_;
};
