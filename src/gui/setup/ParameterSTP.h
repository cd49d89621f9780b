#pragma once
#include "params/ParameterANY.h"

// The drawn widget of one setup value that is not a control of the setup control table: the
// zone page's key-trigger controls among others. It keeps a value and a range and reports each
// change (ValueChanged); the host stores and sends it and shows it back with SetValue. Its value
// text is whatever the host stores in ValueLabel; an LED names its own ("ON", "OFF"). A click on
// its value box asks the host (Pop_Cnt), who may open the value list with PopCnt.
class ParameterSTP : public ParameterANY
{
    Q_OBJECT

public:
    explicit ParameterSTP(QWidget *parent = nullptr);

    // Host data the widget does not read itself (with the drawn control's Param, the value-label
    // kind the value list names the values by, Domain and MixP).
    qint64 ValueLabIndex = 0;
    qint64 ParamType = 0;
    qint64 EQT = 0;
    qint64 PARM = 0;
    qint64 sValue = 0;

    // Shows a value the host accepted, never reporting it; an LED takes its "ON"/"OFF" text.
    void SetValue(qint64 v);
    qint64 Value() const { return mValue; }
    void setValue(qint64 v);
    // Shows and reports a value.
    void setValueQ(qint64 v);
    // Opens the value list beside the widget; a value confirmed there comes back through PutValue.
    void PopCnt(qint64 x, qint64 y, QWidget *window);
    void SetMenus() { }

protected:
    QString valueLabelText() override { return ValueLabel; }
};
