#pragma once
#include <QImage>

#include "SetupPageCon.h"
#include "setup/SetupDefinitions.h"

class Button_Class;
class LCDClass;
class LearnButton;
class NoteIndClass;
class ParameterSTP;
class ZoneKeyClass;
class ZoneVelClass;

// The zone page at the top of the setup window: the zone's drawn parameters over the page's skin,
// the program display, the key and velocity strips with their learn buttons, the "Arp Settings",
// "Edit Program" and key-trigger controls. Made with new SetupZoneCon(New_SetupModule::kZonePageDef,
// parent) and context (0, zone); everything it shows is the zone's, refreshed (UpdateZN) when
// the zone's block arrives or is sent and when the setup window selects another zone.
class SetupZoneCon : public SetupPageCon
{
    Q_OBJECT
public:
    explicit SetupZoneCon(const ParamPage &page = New_SetupModule::kZonePageDef, QWidget *parent = nullptr);
    ~SetupZoneCon() override;

    void SetContext(qint64 first, qint64 second) override;
    // Everything of the page from the setup values of zone z (the page's zone).
    void UpdateZN(qint64 z);

    ZoneKeyClass *ZoneKey() const { return zoneKey_; }
    ZoneVelClass *VelZone() const { return velZone_; }
    LearnButton *ButK(int index = 0) const { return index == 0 ? butK_ : nullptr; }
    LearnButton *ButV(int index = 0) const { return index == 0 ? butV_ : nullptr; }
    Button_Class *ButA() const { return butA_; }
    Button_Class *ButP() const { return butP_; }
    Button_Class *ButKT() const { return butKT_; }
    NoteIndClass *NoteInd() const { return noteInd_; }
    ParameterSTP *ParKT() const { return parKT_; }
    ParameterSTP *ParKTD() const { return parKTD_; }
    ParameterSTP *ParKTV() const { return parKTV_; }
    LCDClass *LCD() const { return lcd_; }

protected:
    void PaintBackdrop(QPainter &g) override;
    // The program display stands for the zone's program (93).
    int AreaAt(const QPoint &at) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildForm();
    void Punch(int w, int h);
    void showKeyTrigger(qint64 key);
    void ParKT_ValueChanged(qint64 key);
    void ParKTD_ValueChanged(qint64 destination);
    void ParKTV_ValueChanged(qint64 value);
    void ParKTD_ShowMenu();
    void ButP_Click();
    void ButKT_Click();
    void LCD_Click(qint64 line);
    void putZone(int parameter, qint64 value);
    void followParameter(int number);
    // The program display of zone z: its program's lines and name.
    void showProgram(qint64 z);

    QImage Pic;
    ZoneKeyClass *zoneKey_ = nullptr;
    ZoneVelClass *velZone_ = nullptr;
    LearnButton *butK_ = nullptr;
    LearnButton *butV_ = nullptr;
    Button_Class *butA_ = nullptr;
    NoteIndClass *noteInd_ = nullptr;
    Button_Class *butP_ = nullptr;
    ParameterSTP *parKT_ = nullptr;
    ParameterSTP *parKTD_ = nullptr;
    ParameterSTP *parKTV_ = nullptr;
    Button_Class *butKT_ = nullptr;
    LCDClass *lcd_ = nullptr;
};
