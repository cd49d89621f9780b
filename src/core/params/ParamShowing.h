#pragma once

// How a drawn control shows a value of its domain, as the domain decides it from the control's
// value-text kind, group and controller: the control asks its domain and never which domain it
// is in.
struct ParamShowing
{
    // The value text.
    enum class Text {
        Vocabulary,  // the domain's value text
        Number,  // the plain number
        NumberOrNone,  // the plain number, "NONE" below zero
        FromTop,  // the top of the range less the value (the organ's reversed scales)
        Nothing,  // no text: the control keeps the text it has
    };
    // The form of the value label.
    enum class Form {
        Layer,  // the layer and FX pages' centred value fields, the yellow heading form
        Program,  // the program-common and organ pages' form, drawbar texts included
        Plain,  // the master and setup pages' form
        Rack,  // the FX rack's knob and value strip, the modulation badge
    };
    Text text = Text::Vocabulary;
    Form form = Form::Plain;
    // A drawbar control draws its bar as the value changes.
    bool drawbar = false;
    // A routing button shows its value as a face, without text.
    bool routingFace = true;
    // The program's mono group follows the value (Monophonic and Portamento).
    bool monoGroup = false;
    // The control is one of an algorithm block's, reported to the block's handler.
    bool blockControl = false;
    // A value below the control's range is shown as it is. Elsewhere such a value (an unset -999
    // among them) leaves the control showing the value it showed last.
    bool showsBelowRange = false;
};
