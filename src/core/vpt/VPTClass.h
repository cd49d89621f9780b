#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

#include "VPTMenu.h"
#include "protocol/NRPN_Module.h"

// A channel's virtual parameter table, info pages and the control info of the program's three FX
// chains: decoded from the instrument's blocks, encoded again, named and picked from menus. Row i
// of the table belongs to the hidden program-common control 200 + i; its value is kept here.
class VPTClass
{
public:
    // Slots of every column; the blocks never fill more.
    static constexpr int kSlots = 257;
    // Rows that have a hidden control (200-300) and so a value the pages change.
    static constexpr int kValueEntries = 101;
    // Organ parameters 0-100 of the organ map.
    static constexpr int kOrganMap = 101;

    using Numbers = std::array<qint64, kSlots>;
    using Texts = std::array<QByteArray, kSlots>;

    VPTClass() { Constructor(); }
    // Everything empty: no blocks, no rows, no entries, counts and versions 0.
    void Constructor();

    // --- the table (version, count, then 4 bytes a row: subsystem, control, value, controller)
    // A block under 6 bytes empties the table and keeps the version, MostCount and the organ
    // map. Rows the block does not hold whole, and rows past the slots, are not read (logged);
    // rows past the new count keep what they held.
    void Decode_VP(const QByteArray &block);
    // The table as a block, version at least 3; values outside 0-127 go as FF.
    QByteArray Collect_VP();
    // Takes a block and changes nothing.
    void Set_Table(const QByteArray &block);
    // The organ map: each organ parameter the table can drive to its default row, then to the
    // last row whose control claims it.
    void Set_Qrn_Map();
    // The row serving organ parameter p (Qrn_Control), or -1 for a parameter the map does not name.
    int QrnRow(qint64 parameter) const;

    // Sends field `field` of row control - 200 as a parameter message (DOM 1, SEG 9); a row
    // outside the table is logged and not sent.
    void Send_NRPN_VPT(qint64 channel, qint64 control, qint64 value, qint64 field);
    // The parameter message Send_NRPN_VPT sends; none for a row outside the table.
    std::optional<NRPN_Module::Message> VPTMessage(qint64 channel, qint64 control, qint64 value,
                                                   qint64 field) const;
    // Sends the row's MIDI controller with the value as a control change, when flag is 1, the row
    // has a controller and the value lies in 0-127.
    void Send_VP_CC(qint64 channel, qint64 control, qint64 value, qint64 flag);
    // The control change Send_VP_CC sends; empty where it sends nothing (also for a controller
    // number of 128 or more, which would read as a status byte on the wire).
    QByteArray VPControllerMessage(qint64 channel, qint64 control, qint64 value, qint64 flag) const;

    // A new value of row entry as its hidden control takes it: a value outside -1..127 or a row
    // without a hidden control is ignored (false); otherwise kept and sent as field 1.
    bool PutValue(qint64 channel, int entry, qint64 value);
    // The value of row entry (0 for one without a hidden control).
    qint64 Value(int entry) const;
    int Count() const { return int(Item_Count_VP); }

    // --- info pages and FX control info (version, count, then per entry 0, control, value,
    // length, text). A block under 20 bytes empties the list and keeps the version.
    void Decode_IP(const QByteArray &block);
    void Decode_FX_INS(const QByteArray &block);
    void Decode_FX_AUX1(const QByteArray &block);
    void Decode_FX_AUX2(const QByteArray &block);
    // The info pages as a block; texts over 128 bytes are cut in place first.
    QByteArray Collect_IP();
    bool OK_IP() const { return !Data_IP.isEmpty(); }

    // --- texts
    static QString Description_Control(qint64 control);
    static QString Description_SubSystem(qint64 subsystem);
    QString Description(qint64 i) const;
    QString Get_SubSystem(qint64 i) const;
    QString Get_vpValue(qint64 i) const;
    QString Get_ip_Cnt_Val(qint64 i) const;
    // The text the info pages, then the insert, aux 1 and aux 2 control info give row i's control.
    QByteArray Description_Info(qint64 i) const;

    // --- info-page entries
    bool NotAlreadyExist_Cntr_IP(qint64 control) const;
    bool ItemExists_IP(qint64 i) const { return i < Item_Count_IP; }
    // Appends (control, 0, text) when the text is not empty and the control is free; the text is
    // kept to 256 bytes. False only when the list is already full: nothing is stored and the
    // caller goes no further. An empty text or a control in use changes nothing and is no failure.
    bool Add_Parameter(const QByteArray &text, qint64 control);
    VPTMenu::Items ControlIPMenu() const;
    static VPTMenu::Items AddParameterTypeMenu();
    qint64 Pop_Control_IP(qint64 x, qint64 y) const;
    static qint64 Pop_Add_Parameter_Type(qint64 x, qint64 y);

    // --- number pick menus
    bool NotAlreadyExist_MidiC_VP(qint64 n) const;
    bool NotAlreadyExist_CntrID_VP(qint64 n) const;
    VPTMenu::Items MidiCCMenu() const;
    VPTMenu::Items ControlIDMenu() const;
    qint64 Pop_MidiCC_VP(qint64 x, qint64 y) const;
    qint64 Pop_ControlID_VP(qint64 x, qint64 y) const;
    qint64 Pop_Add_Parameter(qint64 x, qint64 y) const;

    // --- the data, as the window reads it
    QByteArray Data_IP;
    qint64 Item_Count_IP = 0;
    Numbers ip_Cnt_No {};
    Numbers ip_Cnt_Val {};
    Texts ip_String;
    qint64 Version_IP = 0;

    Numbers vp_subsystem {};
    Numbers vp_control_id {};
    Numbers vp_Value {};
    Numbers vp_midi_cc {};
    qint64 Item_Count_VP = 0;
    QByteArray Data_VP;
    qint64 Version_VP = 0;
    qint64 MostCount = 0;

    QByteArray Data_FX_INS;
    qint64 Item_Count_FX_ins = 0;
    qint64 Version_FX_ins = 0;
    Numbers fx_ins_Cnt_No {};
    Numbers fx_ins_Cnt_Val {};
    Texts fx_ins_String;

    QByteArray Data_FX_AUX1;
    qint64 Item_Count_FX_aux1 = 0;
    qint64 Version_FX_aux1 = 0;
    Numbers fx_aux1_Cnt_No {};
    Numbers fx_aux1_Cnt_Val {};
    Texts fx_aux1_String;

    QByteArray Data_FX_AUX2;
    qint64 Item_Count_FX_aux2 = 0;
    qint64 Version_FX_aux2 = 0;
    Numbers fx_aux2_Cnt_No {};
    Numbers fx_aux2_Cnt_Val {};
    Texts fx_aux2_String;

    std::array<qint64, kOrganMap> Qrn_Control {};

private:
    struct InfoList
    {
        QByteArray &data;
        qint64 &count;
        qint64 &version;
        Numbers &number;
        Numbers &value;
        Texts &text;
    };
    static void decodeInfo(const QByteArray &block, InfoList list, const char *what);
    VPTMenu::Items pickMenu(const QString &title, const QString &prefix, const Numbers &column) const;
    bool freeIn(const Numbers &column, qint64 n) const;
};
