/*
 * Expands a table of ID runs into category lists and attaches names obtained through the caller's
 * callbacks. Rows handles three special texts itself and passes any other to Category, which
 * chooses between F_User, F_Other and Fixed. The user list depends on the table too, since it
 * leaves out IDs that knownSet finds in a run. That set is built once, while the lists are built
 * anew on each call and so follow changed names.
 */
#include "KeyMapLists.h"

#include <bitset>

namespace KeyMapLists {

namespace {

// A run of a category's IDs from first to last, ascending; a single ID has last = first.
struct Run
{
    // Repeated on each run of a category: Fixed gathers runs by comparing it, and CategoryNames
    // sees a new category where it changes. A row spelled differently would form a category of its
    // own.
    const char *text;
    qint64 first;
    // Inclusive, and must not exceed kLastUser: knownSet has kLastUser + 1 bits, and std::bitset
    // throws std::out_of_range for a position beyond them.
    qint64 last;
};

// clang-format off
// One row per run of IDs; a category's rows stand together, in list order.
const Run kFixed[] = {
    {"Piano", 1, 40},
    {"Electric Piano", 50, 53},
    {"Electric Piano", 57, 63},
    {"Electric Piano", 800, 802},
    {"Electric Piano", 840, 841},
    {"Electric Piano", 845, 848},
    {"Electric Piano", 850, 852},
    {"Clavier", 64, 67},
    {"Clavier", 830, 830},
    {"Clavier", 833, 834},
    {"Clavier", 68, 69},
    {"Classic Key Misc", 810, 810},
    {"Classic Key Misc", 815, 815},
    {"Classic Key Misc", 820, 820},
    {"Classic Key Misc", 825, 825},
    {"Vox", 120, 127},
    {"Vox", 129, 138},
    {"Vox", 186, 186},
    {"Vox", 337, 337},
    {"Brass", 90, 95},
    {"Brass", 311, 324},
    {"Saxes", 96, 101},
    {"Winds", 187, 188},
    {"Winds", 300, 302},
    {"Winds", 308, 308},
    {"Winds", 303, 303},
    {"Winds", 307, 307},
    {"Winds", 304, 306},
    {"Guitar", 200, 203},
    {"Guitar", 333, 333},
    {"Guitar", 416, 420},
    {"Guitar", 423, 423},
    {"Bass", 210, 210},
    {"Bass", 212, 218},
    {"Synth Waveforms", 150, 150},
    {"Synth Waveforms", 899, 899},
    {"Synth Waveforms", 185, 185},
    {"Synth Waveforms", 435, 435},
    {"Synth Waveforms", 174, 184},
    {"Synth Waveforms", 311, 324},
    {"Synth Waveforms", 825, 825},
    {"Partials", 151, 173},
    {"Organs", 70, 70},
    {"Organs", 80, 88},
    {"Organs", 341, 342},
    {"Organs", 535, 535},
    {"Drums", 230, 249},
    {"Drums", 372, 373},
    {"Drums", 433, 433},
    {"Drums", 457, 466},
    {"Drums", 469, 469},
    {"Drums", 536, 536},
    {"Drums", 357, 357},
    {"Percussion", 260, 272},
    {"Percussion", 274, 275},
    {"Percussion", 280, 280},
    {"Percussion", 276, 278},
    {"Percussion", 369, 369},
    {"Percussion", 279, 279},
    {"Percussion", 273, 273},
    {"Percussion", 359, 359},
    {"Percussion", 370, 371},
    {"Percussion", 374, 378},
    {"Percussion", 425, 425},
    {"Percussion", 450, 456},
    {"Percussion", 485, 486},
    {"Percussion", 488, 488},
    {"Percussion", 490, 490},
    {"Percussion", 494, 494},
    {"Percussion", 496, 496},
    {"Percussion", 520, 520},
    {"Percussion", 522, 530},
    {"Orch Percussion", 363, 363},
    {"Orch Percussion", 343, 343},
    {"Orch Percussion", 347, 347},
    {"Orch Percussion", 488, 488},
    {"Orch Percussion", 383, 383},
    {"Orch Percussion", 364, 364},
    {"Orch Percussion", 344, 344},
    {"Orch Percussion", 372, 373},
    {"Orch Percussion", 350, 350},
    {"Orch Percussion", 352, 353},
    {"Orch Percussion", 346, 346},
    {"Orch Percussion", 358, 358},
    {"Orch Percussion", 376, 377},
    {"Orch Percussion", 360, 362},
    {"Orch Percussion", 375, 375},
    {"Orch Percussion", 384, 384},
    {"Orch Percussion", 365, 365},
    {"Orch Percussion", 536, 536},
    {"Orch Percussion", 366, 369},
    {"Orch Percussion", 359, 359},
    {"Orch Percussion", 370, 371},
    {"Orch Percussion", 378, 378},
    {"Orch Percussion", 374, 374},
    {"Orch Percussion", 351, 351},
    {"Orch Percussion", 379, 382},
    {"Mallets/Tuned Percussion", 71, 71},
    {"Mallets/Tuned Percussion", 274, 280},
    {"Mallets/Tuned Percussion", 360, 362},
    {"Mallets/Tuned Percussion", 384, 384},
    {"Mallets/Tuned Percussion", 424, 424},
    {"Mallets/Tuned Percussion", 520, 520},
    {"Mallets/Tuned Percussion", 522, 522},
    {"Mallets/Tuned Percussion", 528, 530},
    {"GM Drums", 470, 482},
    {"GM Percussion/SFX", 414, 415},
    {"GM Percussion/SFX", 425, 425},
    {"GM Percussion/SFX", 64, 67},
    {"GM Percussion/SFX", 428, 434},
    {"GM Percussion/SFX", 450, 455},
    {"GM Percussion/SFX", 474, 474},
    {"GM Percussion/SFX", 483, 483},
    {"Simple Strings", 110, 113},
    {"Simple Strings", 385, 387},
    {"Simple Strings", 394, 396},
    {"Solo Strings", 400, 402},
    {"Solo Strings", 404, 412},
    {"Solo Strings", 531, 532},
    {"Solo Strings", 357, 357},
    {"Solo Strings", 533, 534},
    {"String Sections - Full, Single Inst.", 700, 701},
    {"String Sections - Full, Single Inst.", 705, 706},
    {"String Sections - Full, Single Inst.", 710, 711},
    {"String Sections - Full, Single Inst.", 715, 716},
    {"String Sections - Full, Single Inst.", 720, 721},
    {"String Sections - Divisi, Single Inst.", 725, 726},
    {"String Sections - Divisi, Single Inst.", 730, 731},
    {"String Sections - Divisi, Single Inst.", 735, 736},
    {"String Sections - Divisi, Single Inst.", 740, 741},
    {"String Sections - Full, Multiple Inst.", 744, 759},
    {"String Sections - Divisi, Multiple Inst.", 764, 777},
    {"Ethnic/GM Misc", 70, 70},
    {"Ethnic/GM Misc", 187, 188},
    {"Ethnic/GM Misc", 413, 415},
    {"Ethnic/GM Misc", 423, 423},
    {"Ethnic/GM Misc", 434, 434},
};
// clang-format on

const std::bitset<kLastUser + 1> &knownSet()
{
    // Filled on the first call and shared afterwards; the language makes this initialisation
    // thread-safe. IDs in two categories, such as 311 to 324 in Brass and Synth Waveforms, simply
    // set the same bit again.
    static const std::bitset<kLastUser + 1> known = [] {
        std::bitset<kLastUser + 1> set;
        for (const Run &r : kFixed)
            for (qint64 id = r.first; id <= r.last; ++id)
                set.set(size_t(id));
        return set;
    }();
    return known;
}

QList<qint64> named(qint64 first, qint64 last, const NameOf &name, bool skipKnown)
{
    QList<qint64> ids;
    // skipKnown must be false for ranges beyond kLastUser, because testing the set there would
    // throw. With it true, a known ID is dropped before its name is asked for.
    for (qint64 id = first; id <= last; ++id)
        if (!(skipKnown && knownSet().test(size_t(id))) && !name(id).isEmpty())
            ids.append(id);
    return ids;
}

}  // namespace

QList<QString> CategoryNames()
{
    QList<QString> names;
    // Comparing with the last name alone suffices because a category's rows are adjacent. If its
    // runs were separated, the category would be listed twice.
    for (const Run &r : kFixed)
        if (names.isEmpty() || names.last() != QLatin1String(r.text))
            names.append(QString::fromLatin1(r.text));
    names << QStringLiteral("User") << QStringLiteral("Other...");
    return names;
}

QList<qint64> Fixed(const QString &category)
{
    QList<qint64> ids;
    // Runs are appended in table order and not sorted, so Clavier gives 64 to 67, 830, 833, 834,
    // 68, 69.
    for (const Run &r : kFixed)
        if (category == QLatin1String(r.text))
            for (qint64 id = r.first; id <= r.last; ++id)
                ids.append(id);
    return ids;
}

bool Known(qint64 id)
{
    // The range test must come first: a negative ID cast to size_t becomes a huge position, and
    // test would throw. ID 0 passes the range test but is in no run.
    return id >= 0 && id <= kLastUser && knownSet().test(size_t(id));
}

QList<qint64> F_User(const NameOf &name)
{
    return named(1, kLastUser, name, true);
}

QList<qint64> F_Other(const NameOf &name)
{
    return named(kLastUser + 1, kLastKeyMap, name, false);
}

QList<qint64> Category(const QString &category, const NameOf &name)
{
    if (category == QLatin1String("User"))
        return F_User(name);
    if (category == QLatin1String("Other..."))
        return F_Other(name);
    // A text that matches no run gives an empty list, not an error.
    return Fixed(category);
}

QList<Row> Rows(const QString &category, const NameOf &name, const HasData &held)
{
    QList<Row> rows;
    if (category == QLatin1String("Silence")) {
        // Added without asking name or held, so this row appears whatever is stored.
        rows.append({ 999, QStringLiteral("Silence") });
    } else if (category == QLatin1String("Found") || category == QLatin1String("All")) {
        const bool all = category == QLatin1String("All");
        // For "All" each ID makes a row, so the final size is known; for "Found" it depends on
        // held.
        rows.reserve(all ? kLastKeyMap : 0);
        for (qint64 id = 1; id <= kLastKeyMap; ++id) {
            // Here held decides, not the name: an ID with data but an empty name still gets a row,
            // unlike in the category branch below.
            if (held(id))
                rows.append({ id, name(id) });
            else if (all)
                rows.append({ id, QString() });
        }
    } else {
        // Fixed lists come from the table alone, so IDs without a name are dropped here. The user
        // and other lists were already filtered by name, which means name runs twice for their
        // IDs.
        for (qint64 id : Category(category, name))
            if (QString n = name(id); !n.isEmpty())
                rows.append({ id, std::move(n) });
    }
    return rows;
}

}  // namespace KeyMapLists
