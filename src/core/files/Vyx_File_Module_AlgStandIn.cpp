// The parts of the data files that the algorithm menus use, until the data files are built: the
// algorithm text of the clipboard, and the algorithm bank file, which is not available yet.
#include "Vyx_File_Module.h"

#include "app/Diagnostics.h"

namespace Vyx_File_Module {

bool Save_Bank_Obj(int dialogKind, bool, const QString &)
{
    Diagnostics::log(QStringLiteral("bank file of dialog kind %1: no bank-file writer yet, nothing saved")
                         .arg(dialogKind));
    return false;
}

bool LoadTo_Bank_Alg_File(bool, const QString &)
{
    Diagnostics::log(QStringLiteral("algorithm bank file: no bank-file reader yet, nothing loaded"));
    return false;
}

QByteArray S_Format_vYx_AlgFun(
    const QByteArray &alg, const ModArray &a, const ModArray &b, const ModArray &c, const ModArray &d)
{
    QByteArray mods;
    for (const ModArray *box : { &a, &b, &c, &d })
        for (const qint64 v : *box)
            mods.append(char(v & 0xFF));
    return "Alg**Data>0000" + alg + "<Alg**Data0000" + "AlgFnData>" + mods + "<AlgFnData";
}

void U_Format_Vyx_AlgFun(const QByteArray &text, AlgText &out)
{
    out.alg = GET_DATA_FROM_FILE("Alg**Data>", "<Alg**Data", text).mid(4);
    const QByteArray mods = GET_DATA_FROM_FILE("AlgFnData>", "<AlgFnData", text);
    ModArray *boxes[] = { &out.a, &out.b, &out.c, &out.d };
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 15; ++j) {
            const qsizetype at = qsizetype(k) * 15 + j;
            (*boxes[k])[size_t(j)] = at < mods.size() ? uchar(mods.at(at)) : 0;
        }
}

void U_Format_Vyx_Alg(const QByteArray &text, QByteArray &alg)
{
    const QByteArray content = GET_DATA_FROM_FILE("Alg**Data>", "<Alg**Data", text);
    if (content.size() == 33)
        alg = content.mid(4);
    else if (content.size() == 24)
        alg = content;
}

}  // namespace Vyx_File_Module
