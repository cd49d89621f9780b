#pragma once
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

// A drawn piano keyboard: key 0 is a C at x 0, 126 pixels an octave, the status band along the
// bottom (y 96-107). A press or a drag over the keys raises Key_ON, the mouse-up raises Key_OFF
// for every key shown pressed; the host lights keys for notes that arrive from outside with
// Paint_KeyDN and Paint_KeyUP. It sends nothing itself.
class GrandPiano_Class : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kStatusTop = 96;
    explicit GrandPiano_Class(QWidget *parent = nullptr);

    bool DragMe = false;
    int xqx = 0;
    // The key last drawn pressed, by the mouse or the host; -1 when none.
    int LastN = -1;

    // Lights key n (0-127) for a note that arrived; other numbers are ignored.
    void Paint_KeyDN(qint64 n);
    // Puts out the light of key n.
    void Paint_KeyUP(qint64 n);
    // The key under (x, y), or -1.
    static int PianoZone(int x, int y);
    void Paint_KeyALL();
    void SetParamerStat(const QString &text);
    QString Status() const { return status_; }
    // True while key n is drawn pressed, played by the mouse or lit from outside.
    bool KON(qint64 n) const;
    // True while key n is held by the mouse.
    bool Played(qint64 n) const;

signals:
    void Key_ON(int n);
    void Key_OFF(int n);
    void Key_Over(int n);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool inKeys(int x, int y) const;
    void play(int n);
    void drawKey(int n);
    void drawStatus();

    QImage BUFF;
    std::array<bool, 128> lit_ {};
    std::array<bool, 128> played_ {};
    // The button of the press that played, held until its release; none between gestures.
    Qt::MouseButton gesture_ = Qt::NoButton;
    QString status_;
};
