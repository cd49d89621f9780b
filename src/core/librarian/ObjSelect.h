#pragma once
#include <QString>
#include <QtGlobal>

class SetupArrangeClass;

// The destination picker the arrangement asks for a new ID. The window that implements it is
// installed at start-up by the GUI; tests install a fake. Its answers:
//   -1 (or below 1) cancelled; 1 .. the highest ID of the kind: the chosen ID;
//   the chosen ID + 10000: number the objects consecutively from it;
//   777777: give every object of the kind's ID space an empty ID.
class ObjSelectPicker
{
public:
    static constexpr qint64 kSequential = 10000;
    static constexpr qint64 kAssignEmpty = 777777;

    virtual ~ObjSelectPicker() = default;
    virtual qint64 ShowMe(
        SetupArrangeClass &arrangement, const QString &kind, qint64 current, const QString &name)
        = 0;

    // Without an installed picker every question is answered as cancelled, with a log line.
    static void install(ObjSelectPicker *picker);
};

// The installed picker.
ObjSelectPicker &ObjSelect();
