#pragma once
#include <QWidget>

#include <memory>

#include "params/ColStrClass.h"

// The layer mixer window: the layers of a program side by side with five parameter columns.
// Here: its favourites (the list, the favourites button, applying a favourite to the columns,
// writing the list when the window closes).
class LayMixWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFavouritesButton = 3;

    explicit LayMixWindow(QWidget *parent = nullptr);
    ~LayMixWindow() override;

    std::unique_ptr<ColStrClass> LFav;
    bool ReadWriteLayF_ON = false;
    qint64 LastRow = 0;  // the program's last layer the rows show

    // Shows the mixer with the rows of layers 0 to last.
    void ShowMe(qint64 last);

    // Handler of the window's buttons; button 3 opens the favourites menu.
    void ButC_Click(int index);
    // Makes a favourite entry the five columns' parameters; an empty or malformed entry does
    // nothing.
    void ApplyARR(const QString &entry);

protected:
    void closeEvent(QCloseEvent *event) override;
};

// The layer mixer window, created on first use.
LayMixWindow &LayMix();
