#pragma once
#include <QComboBox>
#include <QString>
#include <QWidget>

#include "controls/WidgetPlacement.h"

class QLabel;
class QPushButton;

// What the developer windows share: a single instance that is discarded when closed (the next
// use of its accessor builds a fresh one with its first values), a line in the diagnostics log
// when shown, and the small controls they are made of.
class DevWindow : public QWidget
{
    Q_OBJECT
public:
    // name: the accessor's name, logged when the window is shown.
    DevWindow(const QString &name, const QString &title, Qt::WindowFlags flags = Qt::Window);

    // Closed and about to be deleted: the accessor then makes a new one.
    bool Closed() const { return closed_; }
    // Shown at least once: the developer windows are visible from the moment they are built.
    bool WasShown() const { return shown_; }

    // The row chosen in a selector: the row whose text the selector shows, -1 when the shown text
    // (typed, perhaps) is no row's.
    static int SelectedRow(const QComboBox &box);
    // The system font at pointSize (one pixel a point, as the windows were laid out); 0 keeps its size.
    static void SetPointSize(QWidget &w, int pointSize);
    // The size of the composers' selectors and buttons and of the traffic monitor's lists and buttons.
    static constexpr int kControlFontSize = 12;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Runs once the window has closed for good.
    virtual void closing() {}

    // The small controls, each at its row of the window's table.
    QLabel *label(const QString &text, const WidgetPlace &place, int pointSize = 0, bool bold = false);
    // pointSize 0 keeps the system font's own size.
    QPushButton *button(const QString &text, const WidgetPlace &place, int pointSize = 0);
    // An editable selector without completion, filled with rows.
    QComboBox *selector(const QStringList &rows, const WidgetPlace &place, int pointSize = 0);
    // The window's plain labels black, on the style's own light window colour so that they stay
    // readable under a dark desktop scheme.
    void KeepLabelsBlack();

private:
    bool closed_ = false;
    bool shown_ = false;
};
