#pragma once
#include <QtGlobal>

#include "params/ValueList.h"

class QmSVirPRGCont;

// The value list a drawn control's domain builds for it, opened at a value, for the channel the
// control edits; false when the domain has no list (the value pickers show nothing then).
bool ControlValueList(const QmSVirPRGCont &control, qint64 chan, qint64 value, ValueList &list);
