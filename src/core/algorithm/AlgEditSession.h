#pragma once
#include <QByteArray>
#include <array>
#include <functional>

class AlgControl;

// Which stage controls of the algorithm window show and how far each connection slider reaches,
// worked out from the displayed algorithm: a column n (1-3) shows only when block n begins a
// stage; a second-input slider also needs a second input; the sliders of a node reach the
// number of outputs of all stages to its left.
struct AlgStageLayout
{
    std::array<bool, 4> column {};  // stage controls of block positions 0-3 (0 always shown)
    std::array<bool, 5> second {};  // second-input sliders of nodes 0-4
    std::array<int, 5> maximum {};  // slider maxima of nodes 0-4 (both rows)

    static AlgStageLayout Of(const AlgControl &alg);
};

// The algorithm editing of one layer: the window's state and what every control does to the
// shared diagram and the instrument. The window turns its events into these calls; nothing here
// draws.
class AlgEditSession
{
public:
    // Enters algorithm editing of the current channel and layer.
    void Open();
    // Leaves algorithm editing. The window drops its open flag first, so nothing that comes
    // back takes the window for open.
    void Close();
    // The window became active: full addresses again, the layer's algorithm asked for.
    void Activate();
    // Asks for the layer and then its algorithm (after a block function menu).
    void AskLayerAndAlgorithm();

    // A stage input button (0-3) or the output-mode button (4) was clicked to `value`.
    void InputChanged(int n, qint64 value);
    // A stage output button (0-3) was clicked to `value`.
    void OutputChanged(int n, qint64 value);
    // A connection slider of row 0 or 1, node n (0-4), now stands at `value`. Inside a display
    // update (`Updating`) the diagram follows but nothing is sent.
    void ConnectionChanged(int row, int n, qint64 value);

    // Replaces the layer's algorithm by the template of a block structure, chosen by the
    // displayed output mode. False (reported, nothing sent) when the template is missing or
    // malformed.
    bool ApplyTemplate(int structure);
    // The algorithm bytes of a template text, packed as the instrument takes them; empty when
    // the text holds no usable record.
    static QByteArray TemplateBytes(const QByteArray &text);

    // Called after every local change was applied to the diagram: the window redraws it and
    // sets its controls from it.
    std::function<void()> Displayed;

    bool Edited = false;
    // True while the window sets its own controls from a displayed algorithm.
    bool Updating = false;

private:
    void redisplay();
};
