#pragma once
#include <QWidget>
#include <optional>

#include "templatekit/KitTargets.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ParameterKIT;

// The property panel under the design canvas: it shows one macro control of the canvas (the one
// numbered PIndex) in its fields and its target list, and writes every edit straight back into
// that control, with no apply step. The strip along its top edge moves the panel with the mouse.
class TKitProp : public QWidget
{
    Q_OBJECT
public:
    explicit TKitProp(QWidget *parent = nullptr);
    ~TKitProp() override;

    qint64 PIndex = 0;  // the control shown
    // True while the panel fills its own fields from a control: setting a field's text from code
    // raises its change handler, which must then write nothing back.
    bool gon = false;
    qint64 cur_X = 0, cur_Y = 0;
    bool drag_ON = false;

    QTableWidget *ListP() const { return list_; }
    QLineEdit *CaptionT() const { return caption_; }
    QLineEdit *MinT() const { return min_; }
    QLineEdit *MaxT() const { return max_; }
    QComboBox *TypeT() const { return type_; }
    QLineEdit *LeftT() const { return left_; }
    QLineEdit *TopT() const { return top_; }
    QLineEdit *WidthT() const { return width_; }
    QLineEdit *HeightT() const { return height_; }
    QComboBox *TypePar() const { return chooser_; }
    QLabel *Stat() const { return stat_; }
    QLabel *stt(int i) const;
    QPushButton *PushAdd() const { return pushAdd_; }
    QPushButton *PushA() const { return pushA_; }
    QPushButton *PushO() const { return pushO_; }

    // Shows control i of the design canvas; a number past the design changes nothing.
    void ShowMe(qint64 i);
    // The grouped layer-parameter menu at a screen point: the chosen number, kNoneChosen for
    // "    NONE ", -1 when dismissed.
    qint64 PopLayParInx(qint64 x, qint64 y);
    static constexpr qint64 kNoneChosen = 9999;
    // Writes the whole panel, the target rows included, into control i.
    void SetParControl(qint64 i);
    // Writes row r of the list into target r of control i.
    void SetParArray(qint64 i, qint64 r);
    // Appends a fresh target row; it becomes a target at its first commit.
    void AddParam();
    // Removes target r of control i; the caller has taken the row out of the list.
    void RemoveParArray(qint64 i, qint64 r);

    // Field handlers (TKitProp_Fields.cpp).
    void CaptionT_TextChange();
    void MinT_TextChange();
    void MaxT_TextChange();
    void TypeT_Open();
    void TypeT_Change();
    void LeftT_TextChange();
    void TopT_TextChange();
    void WidthT_TextChange();
    void HeightT_TextChange();
    void TypePar_Change();

    // Target list handlers (TKitProp_Targets.cpp).
    void ListP_Open();
    // True when the click is consumed; false lets the list go on (select the
    // row, open the cell for typing).
    bool ListP_CellClick(qint64 row, qint64 column, qint64 x, qint64 y);
    bool ListP_HeaderPressed(qint64 column);
    void ListP_CellTextChange(qint64 row, qint64 column);
    void PushAdd_Action();
    void PushA_Action();
    void PushO_Action();

    // The grab strip, in the panel's own coordinates.
    void Event_MouseMove(qint64 x, qint64 y);
    bool Event_MouseDown(qint64 x, qint64 y);
    void Event_MouseUp(qint64 x, qint64 y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class CellDelegate;
    ParameterKIT *control(qint64 i) const;
    bool inStrip(qint64 x, qint64 y) const;
    void buildForm();
    // The list's cells as a target row, and back; code that sets cells raises no handler.
    KitTargets::TargetRow row(qint64 r) const;
    void setRow(qint64 r, const KitTargets::TargetRow &row);
    void setCell(qint64 r, qint64 c, const QString &text);
    void appendRow(qint64 number, const KitTargets::TargetRow &row);
    // A press on a cell raises the click's handler; a consumed one, its release included, never
    // reaches the list. A click the list went on with opens an editable cell for typing.
    bool listMouseEvent(QEvent *event);
    void cellClicked(int row, int column);
    void cellChanged(int row, int column);
    void cellEdited(int row, int column, const QString &text);
    // One side of the control's rectangle from its field.
    enum class Side { Left, Top, Width, Height };
    void geometryEdit(Side side, const QLineEdit *field);
    // A range edit: the new range, with the value the control had when the edit began.
    void rangeEdit(qint64 min, qint64 max);
    void rangeEditBegins();
    void rangeEditEnds();

    QTableWidget *list_ = nullptr;
    QLabel *stt_[8] = {};
    QLineEdit *caption_ = nullptr, *min_ = nullptr, *max_ = nullptr;
    QComboBox *type_ = nullptr;
    QLineEdit *left_ = nullptr, *top_ = nullptr, *width_ = nullptr, *height_ = nullptr;
    QComboBox *chooser_ = nullptr;
    QLabel *stat_ = nullptr;
    QPushButton *pushAdd_ = nullptr, *pushA_ = nullptr, *pushO_ = nullptr;
    bool fillingCells_ = false;
    bool swallowRelease_ = false;
    // The value of the control being given a new range, as it stood when the edit began.
    std::optional<qint64> rangeValue_;
    qint64 rangeControl_ = -1;
};
