#pragma once
#include <QByteArray>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "librarian/STCollection.h"

class QListWidget;
class QPainter;
class QPushButton;

// A panel listing named preset records beside the buttons Add, Delete, Up, Down and Close. A
// record is a byte string whose first 128 bytes are its space-filled name; the rest belongs to
// the host, which also names the file the records are saved to. The host answers the panel's
// events; an event it does not answer gives the empty text.
class PresetsCon : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kNameSize = 128;
    enum Button { kClose = 0, kAdd = 1, kDelete = 2, kUp = 3, kDown = 4 };

    explicit PresetsCon(QWidget *parent = nullptr);

    // The records, first row first. The panel makes an empty list; the host may put its own.
    std::shared_ptr<STCollection> DATACOL = std::make_shared<STCollection>();
    // Leading records that Delete never removes and Up and Down never move.
    qint64 NumbOfDef = 0;
    // The size of one record in the presets file, so that a loaded file splits into records
    // (0: the file is not split, and loading takes nothing).
    qint64 RecordSize = 0;

    // The host's answers.
    std::function<void()> HideMe;
    std::function<QByteArray()> AddItem, SetFileName, SetHeader, SetFirst, SetSecond;

    QListWidget *LB() const { return lb_; }
    QPushButton *PushB(int index) const;

    void SetMe();
    void Action_ADD();
    void Action_DEL();
    void Action_UP();
    void Action_DN();
    // "S" writes every record back to back to the presets file; "L" reads them from it.
    void Load_Save(const QString &mode);
    // A row's background: F1F6FE on even rows, FFFFFF on odd ones. Answers false, so that the
    // list still draws its highlight over a selected row.
    static bool LB_CellBackgroundPaint(QPainter &g, const QRect &cell, int row);
    void PushB_Action(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString rowText(const QByteArray &record);
    int selected() const;
    void select(int row);
    // Exchanges two records and keeps the moved one selected.
    void exchange(int a, int b);

    QListWidget *lb_ = nullptr;
    std::array<QPushButton *, 5> buttons_ {};
};
