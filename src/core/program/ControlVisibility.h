#pragma once

// One control shown or hidden by a rule of a program window: the parameter it shows and whether
// it is to be seen.
struct ControlVisibility
{
    int parameter;
    bool visible;
};
