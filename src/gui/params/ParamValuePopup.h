#pragma once

// The value picker (ValuePopup) is a drawn control; what it lists for a parameter control is the
// parameters' business, so the hook that joins the two is made on the parameters' floor.
namespace ParamValuePopup {

// Makes the drawn parameter controls open their value picker in the shared popup.
void Install();

}  // namespace ParamValuePopup
