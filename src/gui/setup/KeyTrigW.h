#pragma once
#include <QWidget>

class ParameterANY;
class QmsGridControl;
class Button_Class;

// The key triggers of the current zone, one row per key, and the trigger of one key at a time:
// its controller destination and the value it sends. Every edit is kept among the setup values
// and sent at once.
class KeyTrigWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KeyTrigWindow(QWidget *parent = nullptr);

    // Loads a key 0-127 into the destination box and the value slider.
    void SetCont(qint64 key);
    qint64 CurRow = 0;

    QmsGridControl *GridKT() const { return GridKT_; }
    ParameterANY *ParVal() const { return ParVal_; }
    ParameterANY *ParKTD() const { return ParKTD_; }
    Button_Class *ExitC() const { return ExitC_; }

    // The destination and value of a key, stored and sent.
    void ParKTD_ValueChanged(qint64 destination);
    void ParVal_ValueChanged(qint64 value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString cellText(qint64 row, qint64 column) const;
    QmsGridControl *GridKT_ = nullptr;
    ParameterANY *ParVal_ = nullptr;
    ParameterANY *ParKTD_ = nullptr;
    Button_Class *ExitC_ = nullptr;
};

// The key-trigger window: made on first use, made anew after it was closed.
KeyTrigWindow &KeyTrigW();
