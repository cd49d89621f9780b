#pragma once
#include <QImage>

class QmSVirPRGCont;

namespace Global_Module {

// Lays the part of the host's skin picture under a control into the control's image and puts
// its caption back over it.
void SetParamGlass(const QImage &glass, QmSVirPRGCont &control);
// The same on a new backdrop: the control then draws its whole face again at the next drawing,
// switches included, not only when its value changes.
void LayParamGlass(const QImage &glass, QmSVirPRGCont &control);

}  // namespace Global_Module
