#pragma once
#include <QString>
#include <QtGlobal>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "ParamInput.h"
#include "ParamRows.h"
#include "ParamShowing.h"
#include "ValueTextSource.h"

// Where a parameter is: the channel of a program page, the layer of a layer page, the zone of a
// setup page, the FX chain context and box of an FX page. A domain reads only what it needs.
struct ParamAt
{
    int channel = 0;
    int layer = 0;
    int zone = 0;
    int chain = 0;
    int box = 0;
};

// The windows' half of a domain: the menus, drag ends and right clicks of its drawn controls and
// what a page fetches and names itself. The GUI implements it and attaches it under the domain's
// code in the one registry of domains (ParamDomain::Attach); the core only keeps it there.
class ParamDomainHooks
{
public:
    virtual ~ParamDomainHooks() = default;
};

// One parameter domain of the editor (701 program common, 703 FX pages, 705 FX rack, 707 organ,
// 709 layer, 711 master, 713 setup): its definitions, its value store with the range rules, the
// send of a change through the parameter messages, and the value text. Everything a page does to
// a value goes through here, so a change made by a test, a menu or a drawn control takes one road.
class ParamDomain
{
public:
    // What the two context numbers of the domain's drawn controls stand for.
    enum class Context {
        Channel,  // (channel, -): program common, organ
        ChannelLayer,  // (channel, layer): layer
        Zone,  // (-, zone): setup
        ChainBox,  // (chain context, box): FX
        None,  // (-, -): master
    };

    ParamDomain(
        int code, const char *name, Context context, std::vector<std::span<const ParamDef>> tables);
    virtual ~ParamDomain() = default;
    ParamDomain(const ParamDomain &) = delete;
    ParamDomain &operator=(const ParamDomain &) = delete;

    int code() const { return code_; }
    const char *name() const { return name_; }

    // The definition of a parameter; null when no table of the domain defines it.
    virtual const ParamDef *Definition(int number) const;
    // The definition tables, as the domain was given them (for the table checks).
    const std::vector<std::span<const ParamDef>> &tables() const { return tables_; }

    // The stored value; none for a parameter without a definition or when the store has no place
    // for it yet (no edit buffer, no block).
    virtual std::optional<qint64> Value(const ParamAt &at, int number) const = 0;
    // A new value: checked against the definition's range (Accepts), stored, sent and announced
    // (Notify::parameterChanged), then followed (Changed). False, with a line in the diagnostics
    // log and nothing stored or sent, for a parameter without a definition or a value outside its
    // range.
    virtual bool Change(const ParamAt &at, int number, qint64 value);
    // The text of a value, by the definition's value-text kind.
    virtual QString ValueText(const ParamAt &at, int number, qint64 value) const;
    // How a drawn control of the domain shows a value, from the control's value-text kind, group
    // and controller (the definition's text, group and param, or what the control was given).
    virtual ParamShowing Showing(int textKind, int group, int param) const;
    // What a step of a drawn control's value does, from the control's value-text kind, its
    // parameter, its algorithm block and its look kind (-1: a control without a look).
    virtual ParamStep Stepping(int textKind, int number, int block, int lookKind) const;
    // What a click on a drawn control's value opens, from its group and parameter.
    virtual ParamMenu Menu(int group, int number) const;
    // Whose vocabulary names the values of a drawn control with this value-text kind.
    virtual ParamNames Names(int textKind) const;
    // How the domain's drawn controls lay out their caption and value.
    virtual ParamLayout Layout() const;

    Context context() const { return context_; }
    // The two context numbers the drawn controls of the domain carry, and back.
    ParamAt At(qint64 first, qint64 second) const;
    std::pair<qint64, qint64> Contexts(const ParamAt &at) const;
    // The two numbers the page hooks of the domain's handler (a change, a menu, a drag end, a
    // right click) get from a page's context numbers, by the domain's context: the channel of the
    // program-common and organ pages, channel and layer of the layer pages, the zone of the setup
    // pages, nothing of the master pages, the chain and box of the FX pages. None for a domain
    // whose controls hand its handler no page context.
    virtual std::optional<std::pair<qint64, qint64>> PageContexts(qint64 first, qint64 second) const;
    // Whether the domain's rows carry their message address, and a row's value-text kind names
    // its values through the drawn control's Param (the setup and master domains); otherwise the
    // kind is the control's Domain and the address comes from the domain's own tables.
    virtual bool RowsCarryAddress() const { return false; }

    // --- The one registry of domains, keyed by domain code. It holds the editor's own domains,
    // which each area installs at start-up, and the windows' half of each (ParamDomainHooks).
    static ParamDomain *Find(int code);
    // Installs one of the editor's own domains under its code.
    static void Install(ParamDomain *domain);
    // Puts another domain under a code (nullptr: the editor's own again).
    static void Register(int code, ParamDomain *domain);
    // Every code back to the editor's own domain.
    static void Reset();
    // Counts the changes of the registry: what was worked out from a found domain stays good
    // while the count stays the same.
    static unsigned Registrations();
    // The editor's own domains, in code order.
    static std::vector<ParamDomain *> All();
    // Attaches the windows' half of the domain of a code (nullptr: detaches it). A code may carry
    // a windows' half without a core domain: the virtual parameters (799), whose values the
    // channel's virtual-parameter table holds and only their controls show.
    static void Attach(int code, ParamDomainHooks *hooks);
    // The attached windows' half of a code; null without one.
    static ParamDomainHooks *Hooks(int code);
    // Detaches every windows' half (tests).
    static void DetachAll();

    // The value texts the domains use, in the vocabularies of the areas that own them.
    static const ValueTextSource &Texts();

protected:
    // The parameter a number edits (one parameter may be shown under two numbers).
    virtual int Edited(int number) const { return number; }
    // Whether a new value may be stored: by default within the definition's range (else logged).
    virtual bool Accepts(const ParamAt &at, int number, const ParamDef &def, qint64 value) const;
    // What follows a change once it is stored, sent and announced; by default nothing.
    virtual void Changed(const ParamAt &at, int number, qint64 value)
    {
        Q_UNUSED(at) Q_UNUSED(number) Q_UNUSED(value)
    }
    // Writes the value into the store; false when the store has no place for it (logged).
    virtual bool Store(const ParamAt &at, const ParamDef &def, qint64 value) = 0;
    // Tells the instrument.
    virtual void Send(const ParamAt &at, const ParamDef &def, qint64 value) = 0;
    // A line in the diagnostics log about a parameter of this domain.
    void Log(int number, const QString &what) const;

private:
    int code_;
    const char *name_;
    Context context_;
    std::vector<std::span<const ParamDef>> tables_;
    std::vector<const ParamDef *> index_;
};
