#include "FXChainGrid.h"

#include "controls/QmsGridControl.h"
#include "fx/FXSelectRules.h"
#include "model/Loader_declar.h"

namespace FXChainGrid {

void Setup(QmsGridControl &grid)
{
    grid.setObjectName(QStringLiteral("FXGrid"));
    grid.Rows = Loader_declar::OBJrange_FxcControl;
    grid.RowHeight = 20;
    grid.HeadHeight = 24;
    grid.TextSize = 12;
    grid.Cols = 2;
    grid.DisplayType = 2;
    grid.Initialize(40, 144, 0, 2);
    grid.SetCustomColors(7, false);
    grid.GetCaption = [](qint64 id, qint64 column) {
        if (column == 0)
            return QString::number(id);
        return column == 1 ? FXSelectRules::ChainName(id) : QString();
    };
}

}  // namespace FXChainGrid
