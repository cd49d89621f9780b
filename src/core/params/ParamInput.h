#pragma once

// What the input of a drawn control does, as its domain decides it: the control asks its domain
// and never which domain it is in.

// A step of the value (an arrow key, a wheel turn), once the control took the stepped value.
enum class ParamStep {
    Report,  // the stepped value is reported
    SkipUnnamed,  // a value the vocabulary does not name is stepped over to the next it names
    OrganRemap,  // the value goes through the organ's source remap, then is reported
    Hold,  // the control holds the stepped value and reports nothing
    OverOwnLayer,  // a value naming the control's own layer is stepped over, the next reported
};

// What a click on the value opens.
enum class ParamMenu {
    AtPage,  // the domain's menu, at the page's context numbers
    AtChainBox,  // the domain's menu, at the edited chain and the control's box
    AtNoContext,  // the domain's menu, without context numbers
    FXChooser,  // the FX chooser of the layer's chain
    ZoneProgramChooser,  // the program chooser of the zone
};

// Whose vocabulary names a value when a step looks for the next named one.
struct ParamNames
{
    enum class Kind {
        Vocabulary,  // the value text of the domain with the code below, at the current channel
                     // (and layer)
        Number,  // every value, as a plain number
        Nothing,  // no value
    };
    Kind kind = Kind::Nothing;
    int domain = 0;
};

// How a drawn control lays out its caption and value.
enum class ParamLayout {
    WithArrow,  // a value field shows its menu arrow
    WithoutArrow,  // no arrow
    Own,  // the control lays itself out (the FX rack's knob and value strip)
};
