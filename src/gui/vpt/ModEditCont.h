#pragma once
#include <QList>

#include "VPTPanel.h"

// The modulation editor: the 39 modulation targets in one grid, and for the chosen one the source
// each layer of the current channel's program gives it; picking a layer row opens that layer
// parameter's value menu, whose choice is sent as a layer edit.
class ModEditCont : public VPTPanel
{
    Q_OBJECT
public:
    explicit ModEditCont(QWidget *parent = nullptr);

    QList<qint64> AvailMods;
    qint64 ModType = 0;
    qint64 AmtDim = 0;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QmsGridControl *ModGrid = nullptr;
    QmsGridControl *ParGrid = nullptr;
    Button_Class *ExitOK = nullptr;

    // Covers the host from (0, 0) at width x height (left and top are not read); raises OnShow
    // every time, also when already shown.
    void ShowMe(const QString &kind, qint64 left, qint64 top, qint64 width, qint64 height, qint64 dim);
    void ExecuteMe() override;
    void DisplayMods(qint64 target);
    QString ModGrid_GetCaption(qint64 row, qint64 column) const;
    QString ParGrid_GetCaption(qint64 row, qint64 column) const;
    void ParGrid_ValueChanged(qint64 value);
};
