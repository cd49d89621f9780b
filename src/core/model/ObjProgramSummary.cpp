// The text of the program properties window: where a stored program is used and which FX chains,
// layers and algorithms it has.

#include "ObjProgramClass.h"

#include "Program_Banks_Module.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "Property_Setups.h"

namespace {

// The chain's ID and name; an ID the store has no chain for keeps only its number.
QString chain(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // The id is checked against the chain range before the store is indexed. An id of 12 with no
    // store gives "12 " with nothing behind the space.
    const bool known = store && id >= 0 && id < VyxClass::kChainEntries;
    return QString::number(id) + QLatin1Char(' ') + (known ? QString::fromLatin1(store->FXXChain(int(id)).Name()) : QString());
}

QString joined(const QStringList &rows)
{
    const QString nl = QString::fromLatin1(Declaration_Module::NL);
    QString text;
    for (const QString &row : rows)
        text += row + nl;
    return text;
}

}  // namespace

std::optional<ObjProgramClass::PropertySummary> ObjProgramClass::DisplayProgramProperty(qint64 id) const
{
    if (!OK())
        return std::nullopt;
    PropertySummary p;
    p.lastChecked = id;
    const QString name = QString::fromLatin1(Name());

    QStringList setups;
    // Id 0 stands for no stored program, so no setups are searched and the list stays empty.
    if (id > 0)
        Property_Module::FindProgamInSetups(id, setups);
    p.setups = joined(setups);

    // Five captions are laid out but only the first three are filled here; the last two stay empty
    // strings.
    p.captions = QStringList(5, QString());
    p.captions[0] = id > 0 ? Vyx_Program_Setup_Module::BANKNOPROGNO(id) + name : name;
    const qint64 main = CatM();
    // The subcategory is looked up within its main category, so both numbers are needed.
    p.captions[1] = Program_Banks_Module::CategorySubName(main, CatS());
    p.captions[2] = Program_Banks_Module::CategoryMainName(main);
    p.nameCap = name;

    QStringList lines;
    // The id parameter hides the program id of the method; here it is a chain id, with 0 meaning
    // no chain.
    const auto programChain = [&lines](const char *label, qint64 id) {
        lines.append(QLatin1String(label) + (id != 0 ? chain(id) : QStringLiteral("NONE")));
    };
    // Get_ObjDep_PrgFX reads the same three positions to collect the chains that go with a
    // program, so a change here has to be made there too.
    programChain("FX Insert: ", PAR_GET_Common(84));
    programChain("Aux 1: ", PAR_GET_Common(96));
    programChain("Aux 2: ", PAR_GET_Common(108));
    if (Qrnon()) {
        lines.append(QStringLiteral("Layers: Qrn"));
    } else {
        const qint64 count = FUN_Layer_Count();
        lines.append(QStringLiteral("Layers: %1").arg(count));
        for (qint64 j = 0; j < count; ++j) {
            const QString layer = QStringLiteral("Layer %1").arg(j + 1);
            // Type 0 uses the program's effects, type 1 a chain of its own and type 2 the effects
            // of another layer. Other types add no FX line, but the algorithm line below still
            // follows.
            switch (FUN_FX_Layer_Type(j)) {
            case 0: lines.append(layer + QStringLiteral(" FX: PROGRAM")); break;
            case 1: {
                const qint64 own = FUN_FX_Layer_ID(j);
                lines.append(layer + QStringLiteral(" FX: ") + (own != 0 ? chain(own) : QStringLiteral("NONE")));
                break;
            }
            case 2: {
                // The route is printed as stored, so 3 reads "-> Layer FX 3", whereas the layer
                // index j is raised by 1 for display.
                const qint64 route = FUN_FX_Layer_Route(j);
                lines.append(layer + QStringLiteral(" FX: ")
                             + (route != 0 ? QStringLiteral("-> Layer FX %1").arg(route) : QStringLiteral("NONE")));
                break;
            }
            default: break;
            }
            const qint64 algorithm = FUN_Alg_Layer_ID(j);
            lines.append(layer + QStringLiteral(" ALG: ")
                         + (algorithm != 0 ? QString::number(algorithm) : QStringLiteral("NONE")));
        }
    }
    p.summary = joined(lines);
    return p;
}
