#pragma once
#include <QString>
#include <QtGlobal>
#include <array>
#include <memory>
#include <vector>

#include "AlgPipePieces.h"

class AlgControl;

// One straight pipe of the algorithm diagram, in pixels of its 440 x 82 picture (x right, y
// down): a horizontal run H(x, y, w) drawn len wide at the pipe picture's own height, or a
// vertical run V(x, y, h) drawn 3 pixels wide and len high.
struct AlgRun
{
    enum Kind { H, V };
    Kind kind = H;
    int x = 0;
    int y = 0;
    int len = 0;
    bool operator==(const AlgRun &) const = default;
};

// One box of the diagram: it begins at block `first`, joins `extra` further blocks and carries
// the caption of its first block.
struct AlgBox
{
    int first = 0;
    int extra = 0;
    int x = 0;
    int w = 0;
    bool operator==(const AlgBox &) const = default;
};

// What draws the diagram on screen. The windows register a maker; the core only works out the
// runs and boxes and hands them over at the end of every drawing pass.
class AlgControlPicture
{
public:
    virtual ~AlgControlPicture() = default;
    // The diagram as the last pass left it: background, runs in order, then the boxes.
    virtual void Paint(const AlgControl &alg) = 0;
};

// Makes the picture of every new diagram; the windows register it (ViewRegistry).
class AlgControlPictures
{
public:
    virtual ~AlgControlPictures() = default;
    virtual std::unique_ptr<AlgControlPicture> MakePicture() = 0;
};

// The algorithm of the current layer as the editor shows it: how the four DSP blocks are
// grouped into boxes (the structure), the input and output counts, the source of every input
// node in the diagram's own numbering, and the caption of each box. A drawing pass turns these
// into pipe runs and boxes; GetBox names the box under a point of the picture.
class AlgControl
{
public:
    AlgControl();

    // --- the algorithm, read and written by the codec and the algorithm window
    std::array<QString, 4> Caption;  // name of the function starting at each block; empty when covered
    std::array<qint64, 5> NoIns {};  // blocks 0-3: 0 one input, 1 two; [4] the output mode
    qint64 AlgTypeNo = 0;  // block structure 0-7
    std::array<qint64, 4> NoOuts {};  // 0 one output, 1 two; a group's count in its first block
    std::array<bool, 5> BOXE {};  // block b begins a box in the last pass ([4] unused)
    std::array<std::array<qint64, 2>, 5> ConnectIN {};  // nodes 0-4, first and second source

    // --- geometry, fixed
    // y levels: 0 upper entry line, 1/7/8 upper bridge rows of boxes 0/1/2, 2 A row, 3 middle row,
    // 4 B row, 6 low route, 5/9/10 lower bridge rows of boxes 0/1/2.
    static constexpr std::array<int, 11> LineTop { 22, 15, 33, 40, 47, 65, 58, 10, 5, 70, 75 };
    // x for block 0: left edge, entry stub end, input point, box left, box right, output point,
    // middle of the gap, next input point, next box left.
    static constexpr std::array<int, 11> LineLeft { 0, 10, 25, 30, 100, 105, 115, 125, 130, 0, 0 };
    static constexpr int Spacer = LineLeft[8] - LineLeft[3];
    static constexpr int LineWidth = 3;
    static constexpr std::array<int, 5> PointINLeft { 25, 125, 225, 325, 425 };
    static constexpr int width = 450;
    static constexpr int height = 90;
    static constexpr int kPictureWidth = width - 10;  // 440
    static constexpr int kPictureHeight = height - 8;  // 82
    static constexpr int kBoxTop = 31;
    static constexpr int kBoxHeight = 22;

    // --- worked out by every drawing pass
    std::array<std::array<int, 2>, 5> PointINTop {};
    std::array<int, 4> PointOutLeft {};
    std::array<std::array<int, 2>, 4> PointOutTop {};
    std::vector<AlgRun> Runs;  // pipes in drawing order
    std::vector<AlgBox> Boxes;  // drawn last, over the pipes

    // The picture the windows show; none when no maker is registered (the core alone).
    std::unique_ptr<AlgControlPicture> GG;

    // Redraws the whole diagram from the fields above.
    void SetAlg();
    // The first block of the box under (x, y) of the picture, or -1.
    qint64 GetBox(qint64 x, qint64 y) const;
    // Gives the blocks the functions with these ids: captions each block that starts a function,
    // refills the DSP descriptor rows of all four blocks and redraws (an unknown structure is only
    // redrawn). The DSP controls' ranges are left to the page that shows the functions.
    void ALGTYPECONFIG(qint64 f0, qint64 f1, qint64 f2, qint64 f3);

    // Block k begins a box in structure `structure` (block 0 always).
    static bool BeginsBox(qint64 structure, int k);

    // --- the steps of a drawing pass
    void SetInputs(int k);
    void SetOutputMode();
    void MakeBox(int f, int e);
    void ConnectIN0();
    void ConnectIN1S();
    void ConnectIN1DA();
    void ConnectIN1DB();
    void ConnectIN2S();
    void ConnectIN2DA();
    void ConnectIN2DB();
    void ConnectIN3S();
    void ConnectIN3DA();
    void ConnectIN3DB();
    void ConnectIN4S();
    void ConnectIN4DA();
    void ConnectIN4DB();

    // --- pipe pieces: straight from the box beginning at a to the next input node, or bridged
    // from it to node b over or under the boxes between
    void Con_OUT_IN_Str(int a);
    void Con_OUTA_INA_Str(int a);
    void Con_OUTB_INB_Str(int a);
    void Con_OUT_INA_Str(int a);
    void Con_OUTA_IN_Str(int a);
    void Con_OUT_INB_Str(int a);
    void Con_OUTA_INB_Str(int a);
    void Con_OUTB_IN_Str(int a);
    void Con_OUTB_INA_Str(int a);
    void Con_OUT_IN_Bridge(int a, int b);
    void Con_OUTA_IN_Bridge(int a, int b);
    void Con_OUT_INA_Bridge(int a, int b);
    void Con_OUTA_INA_Bridge(int a, int b);
    void Con_OUTA_INB_Bridge(int a, int b);
    void Con_OUTB_IN_Bridge(int a, int b);
    void Con_OUTB_INA_Bridge(int a, int b);
    void Con_OUTB_INB_Bridge(int a, int b);
    void Con_OUT_INB_Bridge(int a, int b);

    enum Leg { OUT = 0, OUTA = 1, OUTB = 2 };
    enum InLeg { IN = 0, INA = 1, INB = 2 };

private:
    // Which output of which box a source value names for node n; found false for none.
    struct Source
    {
        bool found = false;
        int box = 0;
        Leg leg = OUT;
    };
    Source sourceFor(int node, qint64 value) const;
    void wire(int node, InLeg in);
    void entryLine(int node, InLeg in, qint64 value);
    void piece(Leg out, InLeg in, bool bridge, int a, int b);
    void straightPiece(Leg out, InLeg in, int a);
    void bridgePiece(Leg out, InLeg in, int a, int b);
    void drawSpans(const AlgPipePieces::Spans &spans);
    void h(int x, int y, int w) { Runs.push_back({ AlgRun::H, x, y, w }); }
    void v(int x, int y, int len) { Runs.push_back({ AlgRun::V, x, y, len }); }
};
