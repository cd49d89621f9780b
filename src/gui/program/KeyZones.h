#pragma once
#include <QString>
#include <QWidget>

class Button_Class;
class KeyZoneClass;

// "Key Zones": the key ranges of all layers of the program on the current channel, one row per
// layer over a small piano, taken from the program-common window's layer strip. Dragging or
// wheeling a row's ends writes that layer's low or high key (106, 107) on the channel current at
// the moment of the edit.
class KeyZonesWindow : public QWidget
{
    Q_OBJECT
public:
    KeyZonesWindow();
    ~KeyZonesWindow() override;

    QString Typex;
    qint64 CCount = 0;

    // "L" fills the rows from the layer strip; every mode fits the window to the control.
    void ShowMe(const QString &mode);
    bool Closed() const { return closed_; }

    KeyZoneClass *KeyZ() const { return keyZ_; }
    QWidget *Chno() const { return chno_; }
    Button_Class *ExitC() const { return exit_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void KeyZ_ValueChanged(qint64 parameter, qint64 index);

    KeyZoneClass *keyZ_;
    QWidget *chno_;
    Button_Class *exit_;
    bool closed_ = false;
};

// The single key-zone window, made (and shown) on first use; closing it ends it.
KeyZonesWindow &KeyZones();
void KeyZones_ShowMe(const QString &mode);
