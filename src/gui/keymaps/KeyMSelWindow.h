#pragma once
#include <QList>
#include <QString>
#include <QTimer>

#include "objects/ObjectChooserWindow.h"

class Button_Class;
class QLabel;
class SamplesGrid;

// "Keymap Select": picks the key map of one layer's "Key Map 1" or "Key Map 2" from the key maps
// of the store by instrument category, "Found", "All" or "Silence". A press on a row (or an arrow
// key reaching it) applies that key map to the layer on the channel current at that moment; a
// double click applies and hides the window. Each row has the Copy, Paste and Delete menu of the
// stored key maps, and "MANAGER" lays the key-map library panel over the window.
class KeyMSelWindow : public ObjectChooserWindow
{
    Q_OBJECT
public:
    KeyMSelWindow();
    ~KeyMSelWindow() override;

    static constexpr int kKind = 133;
    static constexpr int kButtons = 31;

    qint64 Cur_Keymap = 0;
    bool Qrn_ON = false;
    qint64 K_LAYER = 0;
    qint64 Cur_obj_KM = 0;
    qint64 Typex = -999;
    qint64 Cur_obj_SM = 0;

    void ShowMe(qint64 layer, bool organ, qint64 parameter, qint64 current, qint64 x, qint64 y);
    void SelectMe(const QString &category);
    void SelectObject_KM(qint64 id);
    void Switch_Objects(qint64 kind);
    void ResizeMe() override;
    void ShowLib(bool show);
    // Fills the list again for the category it shows, keeping its scroll position and selection,
    // after key maps arrived or changed.
    void UpdateList();

    QWidget *KMSelect() const { return panel_; }
    Button_Class *ButC(int index) const { return buttons_.value(index); }
    SamplesGrid *SampleG() const { return grid_; }
    Button_Class *ExitB() const { return exit_; }
    QLabel *Stat() const { return stat_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SampleG_Pop(qint64 row);
    void fill(const QString &category);

    QWidget *panel_;
    QList<Button_Class *> buttons_;
    SamplesGrid *grid_;
    Button_Class *exit_;
    QLabel *stat_;
    QTimer refill_;
};

// The single key-map selector, made (and shown) on first use; closing it ends it.
KeyMSelWindow &KeyMSelW();
