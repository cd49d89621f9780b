#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <array>
#include <optional>
#include <vector>

#include "AlgPipePieces.h"

// One rectangle of the small algorithm picture, in its pixels (x right, y down): a white pipe,
// or a grey box with a one-pixel black frame. Parts outside the 110 x 22 picture are clipped
// when it is painted.
struct AlgSmRect
{
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool box = false;
    bool operator==(const AlgSmRect &) const = default;
};

// The small picture of a stored algorithm, worked out without painting: the image decoded into
// its structure, output counts and sources, then every stub, pipe piece and box as rectangles in
// drawing order (boxes last, over the pipes). Pipes are one row high or three columns wide and
// lie on a fixed grid; a connection from a block to the node right after it is a straight piece,
// one that passes other blocks a bridge over or under them.
class AlgSmLayout
{
public:
    static constexpr int kPictureWidth = 110;
    static constexpr int kPictureHeight = 22;

    // The grid rows: 0 upper input line, 1/7/8 upper bridge tracks of source stages 0/1/2,
    // 2 leg A, 3 single leg, 4 leg B, 5/9/10 lower bridge tracks, 6 lower input line.
    static constexpr std::array<int, 11> LineTop { 7, 5, 10, 12, 14, 19, 17, 3, 1, 21, 23 };
    // The grid columns: left edge, stub end, node 0 and stub length, box of stage 0, output
    // point of stage 0, the B step, the run end, box of stage 1.
    static constexpr std::array<int, 11> LineLeft { 0, 3, 10, 13, 30, 32, 33, 36, 38, 0, 0 };
    static constexpr int Spacer = LineLeft[8] - LineLeft[3];  // one stage to the next
    static constexpr int LineWidth = 1;  // lets a vertical reach the row it meets
    static constexpr std::array<int, 5> PointINLeft { 10, 35, 60, 85, 110 };  // node n's column

    enum Leg { OUT = 0, OUTA = 1, OUTB = 2 };
    enum InLeg { IN = 0, INA = 1, INB = 2 };

    // Decoded from the image.
    qint64 AlgTypeNo = 0;  // structure: 0-7 for join bytes 0-3
    std::array<qint64, 5> NoIns {};  // node n: 0 single input, 1 dual
    std::array<qint64, 4> NoOuts {};  // block beginning at stage s: 0 one output, 1 two
    std::array<std::array<qint64, 2>, 5> ConnectIN {};  // node n legs A, B: source codes

    // Worked out afresh by every SetAlg.
    std::array<bool, 5> BOXE {};  // stage n begins a block
    std::array<std::array<int, 2>, 5> PointINTop {};  // rows of node n's legs
    std::array<int, 4> PointOutLeft {};  // output column of the block beginning at s
    std::array<std::array<int, 2>, 4> PointOutTop {};  // rows of that block's output legs
    std::vector<AlgSmRect> Drawn;

    // Decodes an image. An empty image, or one shorter than its structure needs (24 bytes for
    // structures 0-7, 15 for any other), is refused before anything changes: false.
    bool SetMe(const QByteArray &image);
    // The whole picture of the decoded algorithm, in drawing order.
    std::vector<AlgSmRect> SetAlg();
    // Decoding and drawing in one; nothing for a refused image.
    static std::optional<std::vector<AlgSmRect>> Picture(const QByteArray &image);

    // Steps of SetAlg, each appending to Drawn.
    void SetInputs(int k);
    void SetOutputMode();
    void ConnectIN0();
    void MakeBox(int s, int e);
    // The wiring of one leg of node 1-4 (single input, leg A or leg B).
    void ConnectNode(int node, InLeg leg);
    // The node-4 tap code of a source code: 3s + leg for a block beginning at s that ends
    // before stage 3, 9 + 3s + leg for the last block; 0 for a code that names no output.
    int ConnectIN4Z(qint64 source) const;

    // Straight pieces from the block beginning at stage n to the node right after it.
    void Con_OUT_IN_Str(int n);
    void Con_OUTA_INA_Str(int n);
    void Con_OUTB_INB_Str(int n);
    void Con_OUT_INA_Str(int n);
    void Con_OUTA_IN_Str(int n);
    void Con_OUT_INB_Str(int n);
    void Con_OUTA_INB_Str(int n);
    void Con_OUTB_IN_Str(int n);
    void Con_OUTB_INA_Str(int n);
    // Bridge pieces from the block beginning at stage n to node m.
    void Con_OUT_IN_Bridge(int n, int m);
    void Con_OUTA_INA_Bridge(int n, int m);
    void Con_OUTA_IN_Bridge(int n, int m);
    void Con_OUT_INA_Bridge(int n, int m);
    void Con_OUTA_INB_Bridge(int n, int m);
    void Con_OUTB_INA_Bridge(int n, int m);
    void Con_OUTB_INB_Bridge(int n, int m);
    void Con_OUTB_IN_Bridge(int n, int m);
    void Con_OUT_INB_Bridge(int n, int m);

    // A pipe piece by its legs: from the block beginning at stage `stage`, straight to the next
    // node or bridged to node `node`.
    struct Piece
    {
        bool present = false;
        Leg out = OUT;
        bool bridge = false;
        int stage = 0;
    };
    void DrawPiece(const Piece &piece, InLeg in, int node);

private:
    bool knownStructure() const { return AlgTypeNo >= 0 && AlgTypeNo < 8; }
    int lastStageOf(int k) const;
    bool pointSet(int n) const { return n >= 0 && n < 4 && BOXE[size_t(n)]; }
    void straightPiece(Leg out, InLeg in, int n);
    void bridgePiece(Leg out, InLeg in, int n, int m);
    void drawSpans(const AlgPipePieces::Spans &spans);
    void pipeH(int x, int y, int w);
    void pipeV(int x, int y, int h);
    void upperLine(int node, InLeg leg);
    void lowerLine(int node, InLeg leg);
    Piece node1Piece(qint64 code) const;
    Piece node2Piece(qint64 code, InLeg leg) const;
    Piece node3Piece(qint64 code) const;
    Piece node4Piece(qint64 code) const;
};
