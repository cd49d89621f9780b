// The window's value choosers, search box and parameter display, handed to the list-mode
// controller while the window is open.
#include "VIMS.h"

#include "VIMValueCombo.h"
#include "VIMValueList.h"
#include "controls/QmsGridControl.h"
#include "listmode/VimClass.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "mainwindow/VIMSearchCombo.h"
#include "params/VIMValueChoosers.h"

void VIMS::bindChoosers(VimClass &vim)
{
    vim.SearchBox = searC_;
    vim.ValueBoxL = valL_;
    vim.ValueBoxC = valC_;
    vim.DispPar = parDspl_;
    // A program or setup found here is marked in the main window's browsers, as one found there.
    searC_->GridFor = [](bool setups) -> GridModel * {
        HMAINWindow &main = HMAIN();
        if (setups)
            return main.SetupBank ? main.SetupBank->SpGrid : nullptr;
        return main.BANKSPRG ? main.BANKSPRG->PRGGrid : nullptr;
    };
    VIMValueChoosers::List
        = [list = valL_](QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64 left, qint64 top,
              qint64 width) { list->Show_Me(control, c1, c2, value, left, top, width); };
    VIMValueChoosers::Combo
        = [combo = valC_](QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64 left, qint64 top,
              qint64 width) { combo->Show_Me(control, c1, c2, value, left, top, width); };
}

void VIMS::releaseChoosers(VimClass &vim)
{
    vim.SearchBox = nullptr;
    vim.ValueBoxL = nullptr;
    vim.ValueBoxC = nullptr;
    vim.DispPar = nullptr;
    VIMValueChoosers::List = nullptr;
    VIMValueChoosers::Combo = nullptr;
}
