#pragma once
#include <QtGlobal>

// The effect-routing buttons of the program-common and layer pages: where each sits, what it
// switches and the caption it is defined (and spoken) with. Every one is 34 x 11, range 0-1.
namespace RoutingButtons {

enum Kind { kMainSub, kPostPre };

struct Button
{
    qint64 domain;       // 701 program common, 709 layer
    qint64 parameter;
    Kind kind;
    qint64 left, top;
    const char *caption;
};

inline constexpr Button kButtons[] = {
    {701, 83, kMainSub, 38, 43, "Insert Output Main/Sub"},
    {701, 95, kMainSub, 411, 43, "Aux 1 Output Main/Sub"},
    {701, 186, kPostPre, 450, 43, "Aux 1 Outpu Pre/Post"},
    {701, 107, kMainSub, 684, 43, "Aux 2 Output Main/Sub"},
    {701, 187, kPostPre, 723, 43, "Aux 2 Outpu Pre/Post"},
    {709, 275, kMainSub, 297, 98, "Out Main/Sub"},
    {709, 292, kPostPre, 232, 163, "Aux 1 Pre / Post"},
    {709, 293, kPostPre, 498, 163, "Aux 2 Pre / Post"},   // the layer's second aux send
};

// The face a button shows for a value: "Main", "Sub", "Post" or "Pre"; nullptr for a control
// that is no routing button or a value other than 0 and 1.
inline const char *Face(qint64 domain, qint64 parameter, qint64 value)
{
    if (value != 0 && value != 1)
        return nullptr;
    for (const Button &b : kButtons)
        if (b.domain == domain && b.parameter == parameter)
            return b.kind == kMainSub ? (value == 0 ? "Main" : "Sub") : (value == 0 ? "Post" : "Pre");
    return nullptr;
}

}  // namespace RoutingButtons
