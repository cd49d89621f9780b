#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <span>

#include "model/Alg_Fun_Aliases.h"

class AlgControl;
class DspControlPage;

// The DSP functions the four blocks of a layer's algorithm can run. A function spans one to four
// neighbouring blocks (its stages) and takes one or two inputs and gives one or two outputs; the
// algorithm's block structure and the arrangement of its first block choose the list that knows
// it. Every function names the captions and unit codes of its blocks' controls, which the value
// texts and the control ranges read.
namespace Alg_Fun_Module {

// --- the lists

// The six descriptor slots of one block: caption and unit code of the main control, the kind of
// the second control, "Hz" for a tune control in hertz, the pad code and the modulation unit code.
struct DspStage
{
    const char *caption = "";
    const char *unit = "";
    const char *second = "";
    const char *tune = "";
    const char *pad = "";
    const char *mod = "";

    bool operator==(const DspStage &o) const;
};

struct DspFunction
{
    qint64 id;
    qint64 alias;  // a second id the instrument answers alike; 0 for none
    const char *name;
    DspStage stages[4];  // the function's blocks, first to last
};

struct DspList
{
    int stages;
    int inputs;  // 1 or 2
    int outputs;  // 1 or 2
    std::span<const DspFunction> functions;
};

extern const DspList ALGFUN0_100;  // one stage, one input, one output
extern const DspList ALGFUN0_110;  // one stage, two inputs
extern const DspList ALGFUN0_200;  // two stages
extern const DspList ALGFUN0_201;  // two stages, two outputs
extern const DspList ALGFUN0_211;  // two stages, two inputs and two outputs
extern const DspList ALGFUN0_300;  // three stages
extern const DspList ALGFUN0_400;  // four stages

// --- lookups: pure, they read the block structure of AlgCnt() and write nothing

// What a function id means at a block: its name ("NONE" for an id the serving list does not
// hold or for an arrangement no list serves; the empty text for a covered block, a block outside
// 0-3 or an unknown structure) and the descriptor rows of the blocks it spans.
struct DspDescriptor
{
    QString name;
    qint64 first = -1;  // first block of the function; -1 when it owns no rows
    int width = 0;  // rows first .. first + width - 1
    std::array<DspStage, 4> rows;  // by block index
};

// The answer of one list for a function placed at block b.
DspDescriptor FromList(const DspList &list, qint64 b, qint64 id);
// The width selectors: the list that serves the arrangement of block b for a function of one to
// four stages.
DspDescriptor ALGFUN0_1(qint64 b, qint64 id);
DspDescriptor ALGFUN0_2(qint64 b, qint64 id);
DspDescriptor ALGFUN0_3(qint64 b, qint64 id);
DspDescriptor ALGFUN0_4(qint64 b, qint64 id);
// The selector the block structure of `alg` (or of AlgCnt()) places at block b.
DspDescriptor Lookup(const AlgControl &alg, qint64 b, qint64 id);
DspDescriptor Lookup(qint64 b, qint64 id);
// The name of function id at block b.
QString ALGTSETCAPTION(qint64 b, qint64 id);

// AlgFU, the function id a block shows for a stored one, is in model/Alg_Fun_Aliases.h.

// --- the descriptor rows of the current layer's blocks (rows 0-3). They change only when the
// blocks' functions are configured (AlgControl::ALGTYPECONFIG).
inline std::array<std::array<QString, 2>, 4> DSPType;  // caption, unit code of control 0
inline std::array<std::array<QString, 3>, 4> DSPCnt;  // second control, "Hz", pad code
inline std::array<std::array<QString, 1>, 4> DSPMod;  // unit code of controls 2, 3, 5, 7, 8
inline std::array<std::array<bool, 16>, 4> DSPCntOn {};  // the block's function uses control c

// Writes the rows a descriptor owns.
void SetRows(const DspDescriptor &d);

// The editor's one algorithm diagram, made on first use; it lives as long as the run.
AlgControl &AlgCnt();
// Puts the diagram back to a fresh one (each time algorithm data for a layer arrives) and returns
// it; the diagram stays the same object, so whoever holds it holds the fresh one.
AlgControl &NewAlgCnt();

// --- control ranges

// The unit code a control of block b reads from the rows (empty for controls without one).
QString ControlCode(qint64 b, qint64 control);

struct DspRange
{
    bool inUse = false;
    bool ranged = false;  // inUse with a range of its own; sources keep theirs
    qint64 minimum = 0;
    qint64 maximum = 0;
};
// The range of control `control` of block b under unit code `code` (letter case ignored).
DspRange ControlRange(qint64 b, qint64 control, const QString &code);

// The ranges and values of the layer page's DSP controls go to the DspControlPage the page
// registers (ViewRegistry); none while no page listens.

// Adapts one control of block b to the block's function: its flag in DSPCntOn and, for a used
// control with a range, the range of layer-page control 400 + 100 b + control.
void Let_AlgModMinMax(qint64 b, qint64 control);
// The same for controls 0-10 and 13 of all four blocks.
void SetControlRanges();
// Puts the stored values of the controls the blocks' functions use into the layer page.
void ShowBlockValues(qint64 channel, qint64 layer);

// --- changes

// Layer parameter number of control c of block b on the instrument: controls 0-10 and 13, and
// the block's function at 14; -1 for any other.
qint64 ControlNumber(qint64 b, qint64 c);

// One change of a DSP block of a layer: a control value (c 0-10, 13) or the block's function
// (c 14). Stored in the layer's block settings, sent, and shown when it is the current layer.
void LAY_Mod_Parameter(qint64 b, qint64 c, qint64 channel, qint64 layer, qint64 value);

// Configures the blocks of the diagram with the functions stored for a layer.
void ConfigureLayer(qint64 layer);

// The function menu of a block: "NONE", a separator, then every function the block can run, by
// id. Empty when the block can run none. A chosen item's tag gives the id through `ids`.
struct FunctionMenuItem
{
    QString text;
    qint64 tag = 0;
    bool separator = false;
};
struct FunctionMenu
{
    QList<FunctionMenuItem> items;
    std::array<qint64, 128> ids {};
    qint64 idOf(qint64 tag) const { return tag >= 0 && tag < 128 ? ids[size_t(tag)] : 0; }
};
FunctionMenu BuildFunctionMenu(qint64 b);

// Applies a function chosen from block b's menu to the current layer: stores and sends it,
// refreshes the layer page when the layer window is open, and asks the instrument for the layer
// and its algorithm again.
void ApplyFunctionChoice(qint64 b, qint64 id);

}  // namespace Alg_Fun_Module
