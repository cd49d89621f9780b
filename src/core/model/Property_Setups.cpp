#include "Property_Setups.h"

#include "VyxClass.h"
#include "app/Declaration_Module.h"

namespace Property_Module {

void FindProgamInSetups(qint64 program, QStringList &rows)
{
    VyxClass *store = Declaration_Module::VyxOBJ;
    if (!store)
        return;
    constexpr int kHighestSetup = 2560;
    for (int id = 1; id <= kHighestSetup; ++id) {
        const ObjSetupClass &setup = store->Setup(id);
        if (!setup.OK())
            continue;
        const QList<qint64> programs = setup.Get_ObjDep_Setup();
        for (int zone = 0; zone < programs.size(); ++zone)
            if (programs[zone] == program)
                rows.append(QStringLiteral("%1  %2:  Zone %3")
                                .arg(id, 4, 10, QLatin1Char('0'))
                                .arg(QString::fromLatin1(setup.Name()))
                                .arg(zone + 1));
    }
}

}  // namespace Property_Module
