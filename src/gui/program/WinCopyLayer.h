#pragma once
#include <QByteArray>
#include <QDialog>
#include <array>

#include "controls/SortList.h"

class Button_Class;
class ButtonLayerClass;
class LayButtonClass;
class QmsGridControl;

// "Paste Layer From..." and "Import Layer From...": takes one layer of a stored program into a
// layer of the program edited on a channel. The stored programs are listed in a grid, the chosen
// one's layers as buttons; a pick previews the layer and sends it into the target layer at once.
// Cancel (and Esc) undo the picks: the target layer goes back as it was before the first one, and
// an import's added layer goes again, as it does when the import is closed without a pick. One
// instance, made on first use; closing ends it, so every opening starts afresh.
class WinCopyLayerWindow : public QDialog
{
    Q_OBJECT
public:
    explicit WinCopyLayerWindow(QWidget *parent = nullptr);
    ~WinCopyLayerWindow() override;

    static constexpr int kLayerButtons = 32;
    static constexpr int kAllPrograms = 2560;

    // mode "P" pastes over the channel's layer, "A" fills a layer the caller has just added.
    void ShowMe(const QString &mode, qint64 channel, qint64 layer);
    // Lists the stored programs: 0 those present by ID, 1 by name, 2 every ID.
    void GridShowType(int type);
    // Makes a program the source and lists its layers.
    void GridAction(qint64 id);
    // Picks a layer of the source: previewed and sent into the target.
    void PickLayer(int index);
    // Sends a layer image into the target layer.
    void PasteMe(const QByteArray &image);
    // Closes the dialog, undoing the picks when asked.
    void Finish(bool undo);

    // The caption of layer button j for a layer name.
    static QString LayerCaption(int j, const QString &name);

    QmsGridControl *PRGGrid() const { return PRGGrid_; }
    Button_Class *ButF() const { return ButF_; }
    Button_Class *ExitC() const { return ExitC_; }
    Button_Class *ExitC1() const { return ExitC1_; }
    LayButtonClass *ButL(int i) const { return ButL_.at(size_t(i)); }
    ButtonLayerClass *LYRW() const { return LYRW_; }

    qint64 ToC = 0, ToL = 0, FromPN = 0;
    int Cur_But = -1;
    int GridMode = 0;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Undoes the picks when asked; once per dialog.
    void settle(bool undo);
    void unmarkButtons();
    void hideButtons(int from);

    QmsGridControl *PRGGrid_;
    Button_Class *ButF_, *ExitC_, *ExitC1_;
    std::array<LayButtonClass *, kLayerButtons> ButL_ {};
    ButtonLayerClass *LYRW_;
    SortList sortList_;
    QString mode_;
    QByteArray LyrD;  // the target layer before the first pick; empty until a pick
    bool picked_ = false;
    bool finished_ = false;
    // Set by ShowMe until the window's activation has arrived: the grid then takes the focus after
    // the window, as the opening gives it.
    bool gridAfterActivation_ = false;
};

// The one layer import dialog, made on first use.
WinCopyLayerWindow &WinCopyLayer();
