/*
 * Switches the modulation pages of a window between the program's controls and the layer's, ending
 * with the function rows.
 */
#include "ProgramGlobalsPages.h"

#include <utility>

#include "algorithm/AlgLabel.h"
#include "algorithm/FunWinCon.h"
#include "controls/EnvASRClass.h"
#include "program/LayerPages.h"

void ProgramGlobalsPages::Show(bool global, const QString &fun2, const QString &fun4, quint32 rgb) const
{
    asr2->AltCol = global;
    glASR->setVisible(global);
    glLFO->setVisible(global);
    asrCap2->setVisible(!global);
    // The ASR page's second row and the LFO 2 page list the program's controls or the layer's.
    for (LayerPageCanvas *page : pages) {
        if (global)
            page->InitializeC();
        else
            page->InitializeL();
    }
    // Rows count from 0, so FUN 2 is row 1 and FUN 4 is row 3.
    for (auto [row, title] : { std::pair { 1, fun2 }, std::pair { 3, fun4 } }) {
        fun->ST(row)->SetText(title);
        fun->ST(row)->color = QColor(QRgb(rgb));
        fun->ST(row)->update();
    }
    // Rebinds only an initialized page whose binding differs; repeating the same state just renews
    // the titles.
    if (fun->Initialized && fun->GlobalsBound() != global) {
        if (global)
            fun->InitializeC();
        else
            fun->InitializeL();
    }
}
