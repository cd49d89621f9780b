#include "OpenViews.h"

namespace {

// No window system: no view is open.
class NoOpenViews : public OpenViews
{
public:
    bool IsOpen(View) const override { return false; }
};

NoOpenViews none;
OpenViews *installed = &none;

}  // namespace

OpenViews &OpenViews::current()
{
    return *installed;
}

void OpenViews::install(OpenViews *views)
{
    installed = views ? views : &none;
}
