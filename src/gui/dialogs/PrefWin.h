#pragma once
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct WidgetPlace;

// The Preferences window: the wheel direction, the label-slider resolution and the knob drag mode
// of the drawn controls, and the start-up options (the USB check, the exit prompt). It keeps
// nothing of its own: it shows the preference entries each time it becomes active and stores a
// change into them at once, where the controls read them at their next event; the settings file
// keeps them from shut-down on.
class PrefWinWindow : public QWidget
{
    Q_OBJECT
public:
    PrefWinWindow();

    // The lists 0-2; null for any other number.
    QComboBox *ECcom(int index) const
    {
        return index >= 0 && index < int(ecCom_.size()) ? ecCom_[size_t(index)] : nullptr;
    }
    QCheckBox *SUBox(int index) const { return index == 1 ? usb_ : prompt_; }
    QPushButton *PushButton1() const { return ok_; }

    // Shows the stored preferences; fills without storing.
    void Fill();
    void ECcom_Change(int index, int row);
    void SUBox_Action(int index, bool ticked);
    // Closed and about to be deleted: the accessor then makes a new one.
    bool Closed() const { return closed_; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLabel *label(const QString &text, const WidgetPlace &place, int pixelSize, bool bold);
    std::array<QComboBox *, 3> ecCom_ {};  // the wheel, resolution and knob lists
    QCheckBox *usb_ = nullptr;
    QCheckBox *prompt_ = nullptr;
    QPushButton *ok_ = nullptr;
    bool closed_ = false;
};

// The Preferences window, opened by File > Preferences and Help > Version alike.
PrefWinWindow &PrefWin();
