#include "Vyx_Program_Setup_Module.h"

#include <iterator>

#include "Program_Banks_Module.h"

namespace Vyx_Program_Setup_Module {

namespace {

// Sub-category names by main category row, from entry 1 on (entry 0 holds "---"). Rows 1, 6
// and 10 follow the instrument's own numbering, which starts at entry 0 or has no gap marker.
struct SubRow
{
    int first;
    std::initializer_list<const char *> names;
};
const SubRow kSubRows[16] = {
    {1, {}},
    {0, {"Grand Piano", "Acoustic Piano", "Bright Piano", "Dark Piano", "Honky-Tonk", "Electric Piano 1",
         "Hammer"}},
    {1, {"Clavier", "Harpsichord"}},
    {1, {"Qrn", "Drawbar", "Reed", "Percussive", "Rock", "Church", "Cathedral"}},
    {1, {"Bright Lead", "Dark Lead", "Soft", "Overdrive"}},
    {1, {"Analog", "VA-1", "Classic Keys", "Sawtooth", "Square", "Detuned"}},
    {1, {"Bright Pad", "Dark Pad", "Warm Pad", "Soundtrack", "Metal Pad", "Sweep Pad"}},
    {1, {"Brass", "Orchestra Hit", "Trumpet", "Tuba", "Trombone", "Oboe", "Clarinet", "Sax", "Wooden Flute",
         "Silver Flute", "Piccolo", "Whistle", "Horn"}},
    {1, {"Slow", "Fast", "Marcato", "Tremolo", "Pizzicato", "Solo", "Arco", "Violin", "Viola", "Cello", "Harp",
         "Analog"}},
    {1, {"Solo", "Choir", "Synth Vox", "Aahs and Oochs"}},
    {1, {"Acoustic", "Nylon", "Jazz", "Steel", "Distortion", "Harmonics"}},
    {1, {"Acoustic", "Electric", "Fretless", "Slap", "Picked", "Synth"}},
    {1, {"Shakuhachi"}},
    {1, {"Rock", "Pop", "Jazz", "Power", "Orchestra", "Electonic", "Analog"}},
    {1, {"Bell", "Cymbal"}},
    {1, {"Sci Fi", "Industrial", "Battle"}},
};

constexpr const char *kMainNames[] = {"-----------", "Piano",    "E. Piano", "Clavier",  "Organ",
                                      "Leads",       "Pads",     "Synth",    "Synth Bass", "Strings",
                                      "Brass",       "Winds",    "Ensemble", "Guitar",   "Bass",
                                      "Drums",       "Percussion", "Voices", "Mallets",  "Hybrid",
                                      "Sound FX"};

}  // namespace

void CategoryPrgMLoad()
{
    int i = 0;
    for (const char *name : kMainNames)
        Program_Banks_Module::CategoryPrg_M[i++] = QString::fromLatin1(name);
}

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
    for (int i = 0; i < Declaration_Module::kChainBuffers; ++i) {
        ChainOwners[i] = std::make_unique<FXChainClass>();
        Declaration_Module::VyxChain[i] = ChainOwners[i].get();
    }
    StoreOwner = std::make_unique<VyxClass>();
    Declaration_Module::VyxOBJ = StoreOwner.get();
    for (int ch = 0; ch < Program_Banks_Module::kChannels; ++ch) {
        Program_Banks_Module::VyxEDIT[ch] = std::make_unique<VyxProgClass>();
        Declaration_Module::CUR_Prg[ch] = 1;
    }
    Program_Banks_Module::VyxEDIT[Program_Banks_Module::kChannels].reset();
    Declaration_Module::CUR_Prg[Program_Banks_Module::kChannels] = 0;
    Declaration_Module::CUR_SetNo = 1;
    MasterOwner = std::make_unique<MasterClass>();
    Declaration_Module::VyxMASTER = MasterOwner.get();
    Program_Banks_Module::VyxSET = std::make_unique<VyxSetupClass>();
    CategoryPrgMLoad();
    for (int row = 0; row < 16; ++row)
        CategoryPrgSLoad(row);
    for (int k = 0; k < 128; ++k)
        Program_Banks_Module::CategoryPrg_L[k] = QStringLiteral("Layer Category %1").arg(k + 1);
}

QString BANKNOPROGNO(qint64 id)
{
    // Short bank names by display bank; unnamed banks are empty.
    static const char *const kShortNames[] = {"BS1", "BS2", "CKS", "ORH", "STR", "EX1", "EX2", "Qrn", "U-A",
                                              "U-B", "U-C", "U-D", "U-E", "U-F", "U-G", "U-H", "U-I", "U-J",
                                              "U-K", "U-L", "U-M", "",    "",    "",    "",    "VL1", "VL2",
                                              "VL3", "VL4", "",    "",    "",    "GM"};
    // Up to 2560 a bank holds 128k + 1 to 128k + 128 (bank 0 also holds 0); above, id div 128.
    const qint64 bank = (id >= 0 && id <= 128) ? 0 : (id > 128 && id <= 2560) ? (id - 1) / 128 : id / 128;
    const QString name = bank >= 0 && bank < qint64(std::size(kShortNames)) ? QString::fromLatin1(kShortNames[bank])
                                                                            : QString();
    return name + QStringLiteral(": ") + QStringLiteral("%1").arg(id - 128 * bank, 3, 10, QLatin1Char('0'))
         + QStringLiteral("   ");
}

}  // namespace Vyx_Program_Setup_Module
