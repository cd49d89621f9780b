/*
 * Moves ownership of the edit buffers out through Take and back through PutBack, while the program
 * and setup numbers are only copied and stay set in the model.
 */
#include "KeptEditBuffers.h"

#include "app/Declaration_Module.h"

namespace KeptEditBuffers {

Buffers Take()
{
    Buffers kept;
    for (size_t ch = 0; ch < kept.programs.size(); ++ch) {
        kept.programs[ch] = std::move(Program_Banks_Module::VyxEDIT[ch]);
        kept.programIds[ch] = Declaration_Module::CUR_Prg[ch];
    }
    kept.setup = std::move(Program_Banks_Module::VyxSET);
    kept.setupId = Declaration_Module::CUR_SetNo;
    return kept;
}

void PutBack(Buffers kept)
{
    for (size_t ch = 0; ch < kept.programs.size(); ++ch) {
        // A null slot had no buffer when taken; skipping its number too keeps the new buffer and
        // number paired.
        if (!kept.programs[ch])
            continue;
        Program_Banks_Module::VyxEDIT[ch] = std::move(kept.programs[ch]);
        Declaration_Module::CUR_Prg[ch] = kept.programIds[ch];
    }
    if (kept.setup) {
        Program_Banks_Module::VyxSET = std::move(kept.setup);
        Declaration_Module::CUR_SetNo = kept.setupId;
    }
}

}  // namespace KeptEditBuffers
