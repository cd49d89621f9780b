/*
 * Builds the model's start-up state and formats program labels. InitializeVyxClass creates the
 * buffers and the object store, then has the two category loaders fill the name tables in
 * Program_Banks_Module. Objects belong to unique_ptr owners, while Declaration_Module::VyxChain
 * holds plain pointers to the chain buffers that ChainOwners keeps alive. BANKNOPROGNO uses none
 * of these objects and works from the ID alone.
 */
#include "Vyx_Program_Setup_Module.h"

#include "Program_Banks_Module.h"

namespace Vyx_Program_Setup_Module {

namespace {

// Sub-category names by main category row, from entry 1 on (entry 0 holds "---"). Rows 1, 6
// and 10 follow the instrument's own numbering, which starts at entry 0 or has no gap marker.
struct SubRow
{
    // Entry that takes the row's first name; 1 leaves entry 0 to the "---" marker.
    int first;
    std::initializer_list<const char *> names;
};
const SubRow kSubRows[16] = {
    { 1, {} },
    { 0,
        { "Grand Piano", "Acoustic Piano", "Bright Piano", "Dark Piano", "Honky-Tonk", "Electric Piano 1",
            "Hammer" } },
    { 1, { "Clavier", "Harpsichord" } },
    { 1, { "Qrn", "Drawbar", "Reed", "Percussive", "Rock", "Church", "Cathedral" } },
    { 1, { "Bright Lead", "Dark Lead", "Soft", "Overdrive" } },
    { 1, { "Analog", "VA-1", "Classic Keys", "Sawtooth", "Square", "Detuned" } },
    { 1, { "Bright Pad", "Dark Pad", "Warm Pad", "Soundtrack", "Metal Pad", "Sweep Pad" } },
    { 1,
        { "Brass", "Orchestra Hit", "Trumpet", "Tuba", "Trombone", "Oboe", "Clarinet", "Sax", "Wooden Flute",
            "Silver Flute", "Piccolo", "Whistle", "Horn" } },
    { 1,
        { "Slow", "Fast", "Marcato", "Tremolo", "Pizzicato", "Solo", "Arco", "Violin", "Viola", "Cello",
            "Harp", "Analog" } },
    { 1, { "Solo", "Choir", "Synth Vox", "Aahs and Oochs" } },
    { 1, { "Acoustic", "Nylon", "Jazz", "Steel", "Distortion", "Harmonics" } },
    { 1, { "Acoustic", "Electric", "Fretless", "Slap", "Picked", "Synth" } },
    { 1, { "Shakuhachi" } },
    { 1, { "Rock", "Pop", "Jazz", "Power", "Orchestra", "Electonic", "Analog" } },
    { 1, { "Bell", "Cymbal" } },
    { 1, { "Sci Fi", "Industrial", "Battle" } },
};

constexpr const char *kMainNames[] = { "-----------", "Piano", "E. Piano", "Clavier", "Organ", "Leads",
    "Pads", "Synth", "Synth Bass", "Strings", "Brass", "Winds", "Ensemble", "Guitar", "Bass", "Drums",
    "Percussion", "Voices", "Mallets", "Hybrid", "Sound FX" };

}  // namespace

void CategoryPrgMLoad()
{
    int i = 0;
    for (const char *name : kMainNames)
        Program_Banks_Module::CategoryPrg_M[i++] = QString::fromLatin1(name);
}

// The row must be 0-15, as kSubRows is indexed without a check. Row 2 gets "---" in entry 0,
// "Clavier" in 1 and "Harpsichord" in 2; row 0 has no names and gets the marker alone. Entries
// behind the last name keep what they held.
void CategoryPrgSLoad(int row)
{
    auto &names = Program_Banks_Module::CategoryPrg_S.at(row);
    const SubRow &r = kSubRows[row];
    if (r.first == 1)
        names[0] = QStringLiteral("---");
    int i = r.first;
    for (const char *name : r.names)
        names[i++] = QString::fromLatin1(name);
}

void InitializeVyxClass()
{
    // Owner and plain pointer are set together, since replacing an owner deletes the old buffer.
    // After a second run, chain pointers taken earlier are no longer valid.
    for (int i = 0; i < Declaration_Module::kChainBuffers; ++i) {
        ChainOwners[i] = std::make_unique<FXChainClass>();
        Declaration_Module::VyxChain[i] = ChainOwners[i].get();
    }
    StoreOwner = std::make_unique<VyxClass>();
    for (int ch = 0; ch < Program_Banks_Module::kChannels; ++ch) {
        Program_Banks_Module::VyxEDIT[ch] = std::make_unique<VyxProgClass>();
        Declaration_Module::CUR_Prg[ch] = 1;
    }
    // One entry past the last channel exists but has no edit buffer, and its current program is 0,
    // not 1.
    Program_Banks_Module::VyxEDIT[Program_Banks_Module::kChannels].reset();
    Declaration_Module::CUR_Prg[Program_Banks_Module::kChannels] = 0;
    Declaration_Module::CUR_SetNo = 1;
    MasterOwner = std::make_unique<MasterClass>();
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    CategoryPrgMLoad();
    for (int row = 0; row < 16; ++row)
        CategoryPrgSLoad(row);
    for (int k = 0; k < 128; ++k)
        Program_Banks_Module::CategoryPrg_L[k] = QStringLiteral("Layer Category %1").arg(k + 1);
}

QString BANKNOPROGNO(qint64 id)
{
    // The subtraction leaves the number within the bank: ID 129 in bank 1 gives 129 - 128 = 1,
    // padded to "001".
    const qint64 bank = Program_Banks_Module::DisplayBank(id);
    return Program_Banks_Module::BankNameSM(bank) + QStringLiteral(": ")
        + QStringLiteral("%1").arg(id - 128 * bank, 3, 10, QLatin1Char('0')) + QStringLiteral("   ");
}

}  // namespace Vyx_Program_Setup_Module
