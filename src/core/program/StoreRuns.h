#pragma once

namespace New_ProgramModule {

// A run of parameters, first to last, in a table of the order received values are stored in.
struct StoreRun
{
    int first;
    int last;
};

}  // namespace New_ProgramModule
