#pragma once
#include <QDialog>

#include <array>
#include <memory>

#include "params/ColStrClass.h"

class QCheckBox;
class QListWidget;
class QPushButton;

// The favourites organizer: reorders and removes the layer mixer's favourites on a copy that
// "OK" hands back to the layer mixer; "Cancel", the close box and the close keys discard it.
class LFAVORGWindow : public QDialog
{
    Q_OBJECT
public:
    enum Button { kUp = 0, kDown = 1, kRemove = 2, kOK = 3, kCancel = 4 };

    explicit LFAVORGWindow(QWidget *parent = nullptr);
    ~LFAVORGWindow() override;

    // Shows a copy of list and brings the window to the front.
    void ShowMe(const QString &type, const ColStrClass &list);

    QListWidget *ListF() const { return list_; }
    QPushButton *PushB(int index) const { return buttons_.at(std::size_t(index)); }
    QCheckBox *CheckB() const { return browse_; }
    const ColStrClass *favourites() const { return FAVOR.get(); }

    std::unique_ptr<ColStrClass> FAVOR;
    QString Typex;

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ListF_Change();
    void PushB_Action(int index);
    void Layout(int width, int height);
    void setRowText(int row);

    QListWidget *list_ = nullptr;
    QCheckBox *browse_ = nullptr;
    std::array<QPushButton *, 5> buttons_{};
    // The size the controls stand for: the form's own until the window takes another.
    QSize laidOutFor_;
    bool closed_ = false;
};

// The organizer window, created on first use; a hidden organizer is returned as it is.
LFAVORGWindow &LFAVORG();
// True while an organizer window exists (open or hidden).
bool LFAVORGExists();
