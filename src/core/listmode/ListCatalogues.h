#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The name catalogues of the spoken list mode: for every group of parameters the names it lists,
// in list order, and the number each name has in the page table of its group. The texts are kept
// exactly as the list shows and speaks them: blanks, spelling and a title's closing carriage
// return included.
namespace ListCatalogues {

struct Name
{
    const char *text;
    qint64 number;
};

// A group of parameters as a list row offers it: the row, the title its parameter list takes and
// the names it lists.
struct Group
{
    const char *row;
    const char *title;
    std::span<const Name> names;
};

// Row texts and names compare without regard to the letter case of A to Z; blanks count.
bool SameText(const QString &a, const QString &b);
// The number of a name in a table; none for a name the table does not hold.
std::optional<qint64> Find(std::span<const Name> names, const QString &name);
// The names of a table, in list order.
QStringList Names(std::span<const Name> names);
// The group a row opens, or null.
const Group *FindGroup(std::span<const Group> groups, const QString &row);
QStringList Rows(std::span<const Group> groups);

// --- Master table and MIDI.
extern const std::span<const Name> MasterTable;  // "Edit Master Table Parameter"
extern const std::span<const Name> MidiReceive;  // "Edit MIDI Receive Parameter"
extern const std::span<const Name> MidiTransmit;  // "Edit MIDI Transmit Parameter"

// --- Effect routing of the master ("Master ") and of a setup ("Setup "): seven groups, built
// from stems and channel numbers 1-16.
QStringList EffectGroupRows(const QString &prefix);
// The parameter rows of one group row and its title; none for a text that is no group row.
struct BuiltGroup
{
    QString title;
    QStringList rows;
};
std::optional<BuiltGroup> EffectGroup(const QString &prefix, const QString &row);
std::optional<qint64> EffectNumber(const QString &prefix, const QString &name);

// --- EQ and compressor, master numbers; a setup's are the same plus kSetupOffset.
inline constexpr qint64 kSetupOffset = 2000;
std::span<const Group> EQBands(bool setup);
std::span<const Group> CompressorGroups(bool setup);
std::optional<qint64> EQNumber(const QString &name);
std::optional<qint64> CompressorNumber(const QString &name);

// --- The program branch: the three program-common groups (one map over all three).
std::span<const Group> ProgramCommonGroups();
// --- The nineteen layer groups (one map over all of them).
std::span<const Group> LayerGroups();
// --- The setup-wide groups: common set, tempo, ribbon configuration, EQ and compressor mode.
std::span<const Group> SetupCommonGroups();
// --- Zone groups with a parameter list of their own: channel / program, arpeggiator, riff.
std::span<const Group> ZoneGroups();
std::span<const Group> ProgramSwitchGroups();
// --- The zone's physical controllers: controls, sliders and switches.
std::span<const Group> ZoneControlGroups();
std::span<const Group> ZoneSliderGroups();
std::span<const Group> ZoneSwitchGroups();
// The number of a name in any group of a family; none for a name no group holds.
std::optional<qint64> FindInAny(std::span<const Group> groups, const QString &name);

// --- Tonewheel organ programs: every entry names the page table that holds it.
enum class Page { Organ, Layer, Common };
struct PagedName
{
    const char *text;
    Page page;
    qint64 number;
};
struct OrganGroup
{
    const char *row;
    const char *title;
    std::span<const PagedName> names;
};
struct PagedNumber
{
    Page page;
    qint64 number;
};
std::span<const OrganGroup> OrganGroups();
std::optional<PagedNumber> Find(std::span<const PagedName> names, const QString &name);
QStringList Names(std::span<const PagedName> names);
// The mode code of a page: "Qrn", "LAY" or "PRG".
QString PageMode(Page page);

}  // namespace ListCatalogues
