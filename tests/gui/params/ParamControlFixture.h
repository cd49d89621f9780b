/*
 * Swaps the parameter pages' handlers and core domains for recorders, so that a test can drive a
 * control and read what it reported as plain strings. SetUp registers a RecordingDomain under each
 * page code and, where the editor has its own domain for that code, wraps it in a RecordingCore.
 * Both routes of a change end in the same RecordingDomain, so one list keeps them in order
 * whichever way the control reports. TearDown takes the registrations back and resets the shared
 * control, speech and pop-up state.
 */
#pragma once
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "controls/Cnt_POP.h"
#include "controls/ValuePopup.h"
#include "controls/Visual_Par_Module.h"
#include "fx/FXSelect.h"
#include "listmode/Speech_Module.h"
#include "mainwindow/ProgSelect.h"
#include "params/ParamDomain.h"
#include "params/ParamDomainHandler.h"
#include "params/ParamValuePopup.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/ObjectModule.h"
#include "shell/Win_Manage_Module.h"

// A page handler that records what the controls report and serves values from its own table.
class RecordingDomain : public ParamDomainHandler
{
public:
    // Takes the same path as a change recorded by RecordingCore, so a test sees one form of string
    // for both.
    void ValueChanged(QmSVirPRGCont &, qint64 first, qint64 second, qint64 parameter, qint64 value) override
    {
        changed(first, second, parameter, value);
    }
    void changed(qint64 first, qint64 second, qint64 parameter, qint64 value)
    {
        calls << QStringLiteral("changed %1 %2 %3 %4").arg(first).arg(second).arg(parameter).arg(value);
        // Kept so that the next FetchValue answers with the new value; otherwise a redraw after a
        // change would bring the old one back.
        values[parameter] = value;
    }
    void ValueChangedBlock(qint64 channel, qint64 layer, qint64 block, qint64 controlNo, qint64 value) override
    {
        calls << QStringLiteral("block %1 %2 %3 %4 %5").arg(channel).arg(layer).arg(block).arg(controlNo).arg(value);
    }
    void ShowMenu(QmSVirPRGCont &, qint64 first, qint64 second, qint64 parameter, qint64 value, qint64 dx,
                  qint64 dy) override
    {
        calls << QStringLiteral("menu %1 %2 %3 %4 %5 %6").arg(first).arg(second).arg(parameter).arg(value).arg(dx).arg(dy);
    }
    void MouseUp(QmSVirPRGCont &, qint64 first, qint64 second, qint64 parameter, qint64 value) override
    {
        calls << QStringLiteral("up %1 %2 %3 %4").arg(first).arg(second).arg(parameter).arg(value);
    }
    void RightClick(QmSVirPRGCont &, qint64 first, qint64 second, qint64 parameter) override
    {
        calls << QStringLiteral("right %1 %2 %3").arg(first).arg(second).arg(parameter);
    }
    std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64, qint64) override
    {
        // Looked up by parameter number alone: the two context numbers are ignored, so a value
        // holds for every channel and layer. A parameter with no entry gives nullopt, which
        // differs from a stored 0.
        const auto it = values.find(control.xIndex);
        return it == values.end() ? std::nullopt : std::optional<qint64>(it->second);
    }
    QByteArray Label(const QmSVirPRGCont &, qint64, qint64, qint64 value) override
    {
        // Counted before the text is made, so that a test can tell a value worded again from a
        // text that was kept.
        ++labels;
        // The default text of 64 is "64 u"; the suffix tells a text made here from a number the
        // control words itself.
        return label ? label(value) : QByteArray::number(value) + " u";
    }

    QStringList calls;
    std::map<qint64, qint64> values;
    int labels = 0;
    std::function<QByteArray(qint64)> label;
};

// The editor's own domain of a code, with its definitions and its way of showing values, whose
// changes the recording handler records in place of storing and sending them: a control hands a
// new value straight to the core domain.
class RecordingCore : public ParamDomain
{
public:
    // Keeps references to both arguments, so the editor's domain and the recorder must outlive
    // this object.
    RecordingCore(ParamDomain &own, RecordingDomain &record)
        : ParamDomain(own.code(), own.name(), own.context(), own.tables())
        , own_(own)
        , record_(record)
    {
    }
    const ParamDef *Definition(int number) const override { return own_.Definition(number); }
    std::optional<qint64> Value(const ParamAt &at, int number) const override
    {
        // Reads the editor's own stored value, which a recorded change leaves as it was; the
        // recorder's table is not consulted here.
        return own_.Value(at, number);
    }
    bool Change(const ParamAt &at, int number, qint64 value) override
    {
        // Turns the address back into the two context numbers, so the string reads as a handler's
        // would, as in "changed 2 3 20 74" for parameter 20 set to 74.
        const auto [first, second] = Contexts(at);
        record_.changed(first, second, number, value);
        return true;
    }
    QString ValueText(const ParamAt &at, int number, qint64 value) const override
    {
        return own_.ValueText(at, number, value);
    }
    ParamShowing Showing(int textKind, int group, int param) const override
    {
        return own_.Showing(textKind, group, param);
    }
    ParamStep Stepping(int textKind, int number, int block, int lookKind) const override
    {
        return own_.Stepping(textKind, number, block, lookKind);
    }
    ParamMenu Menu(int group, int number) const override { return own_.Menu(group, number); }
    ParamNames Names(int textKind) const override { return own_.Names(textKind); }
    ParamLayout Layout() const override { return own_.Layout(); }
    std::optional<std::pair<qint64, qint64>> PageContexts(qint64 first, qint64 second) const override
    {
        return own_.PageContexts(first, second);
    }
    bool RowsCarryAddress() const override { return own_.RowsCarryAddress(); }

protected:
    // Neither storing nor sending does anything, so base class code that reaches them cannot alter
    // the program data or send a message.
    bool Store(const ParamAt &, const ParamDef &, qint64) override { return true; }
    void Send(const ParamAt &, const ParamDef &, qint64) override { }

private:
    ParamDomain &own_;
    RecordingDomain &record_;
};

class ParamControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Visual_Par_Module::LoadAllControlSupport();   // the value backgrounds, as at start-up
        for (qint64 d : { 701, 703, 705, 707, 709, 711, 713, 799 }) {
            // The first use of domains[d] creates the recorder. A std::map never moves its
            // elements, so this pointer stays valid while later codes are added.
            ParamDomains::Register(d, &domains[d]);
            // Looked up before the wrapper is registered under the same code, so the wrapper holds
            // the editor's domain and not itself. A code without a domain gets the handler alone.
            if (ParamDomain *own = ParamDomain::Find(int(d))) {
                cores.push_back(std::make_unique<RecordingCore>(*own, domains[d]));
                ParamDomain::Register(int(d), cores.back().get());
            }
        }
        Win_Manage_Module::Pref_Control = {};
        // One value step per wheel event; -1 would reverse the direction.
        Win_Manage_Module::Pref_Control[0] = 1;
        New_ProgramModule::ACT_READY = false;
        New_ProgramModule::QMSACT = nullptr;
        Speech_Module::SpeachON = false;
        Speech_Module::SpeakText.clear();
        Speech_Module::Texttospeech.clear();
        ObjectModule::Cur_Chain = 0;
        ParamValuePopup::Install();   // as at start-up
        ValuePopup::Cnt_POP().hide();
        FXSelect::ShowMe = nullptr;
    }
    void TearDown() override
    {
        // Both registries are emptied before the cores are destroyed, so that neither is left
        // pointing to a dead object.
        ParamDomains::Clear();
        ParamDomain::Reset();
        cores.clear();
        New_ProgramModule::QMSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
        Speech_Module::SpeachON = false;
        ValuePopup::Cnt_POP().hide();
        FXSelect::ShowMe = nullptr;
    }

    // A control defined the way the page tables define theirs.
    static void Define(QmSVirPRGCont &c, qint64 domain, qint64 parameter, qint64 type, qint64 min, qint64 max,
                       qint64 w = 60, qint64 h = 80, qint64 labelWidth = 40, qint64 align = 0, bool bevel = true,
                       qint64 sliderSize = 0, const QByteArray &caption = "Cutoff")
    {
        c.InitBounds(0, 0, w, h, true, 1);
        // Variant, param and group are all 0 here; a test that needs others calls the three Init
        // methods itself.
        c.InitParams(parameter, caption, domain, min, max, 0, 5555, 0, 0, 0, 1111);
        c.InitApear(type, labelWidth, align, bevel, true, sliderSize);
    }

    std::map<qint64, RecordingDomain> domains;
    // Declared after the recorders its elements refer to, and so destroyed before them.
    std::vector<std::unique_ptr<RecordingCore>> cores;
};
