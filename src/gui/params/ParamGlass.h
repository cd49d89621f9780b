#pragma once
#include <QImage>

class QmSVirPRGCont;

namespace Global_Module {

// Lays the part of the host's skin picture under a control into the control's image and puts
// its caption back over it.
void SetParamGlass(const QImage &glass, QmSVirPRGCont &control);

}  // namespace Global_Module
