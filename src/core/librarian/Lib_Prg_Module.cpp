#include "Lib_Prg_Module.h"

#include <QFile>

#include "app/Diagnostics.h"
#include "app/MacModule.h"

namespace Lib_Prg_Module {

namespace {

bool validRow(qint64 category)
{
    return category >= 0 && category < kShownRows;
}

// A cleared category keeps its old objects past its count; an add starts at the count.
void appendAt(int row, const ObjProgramClass &image, bool setCategory)
{
    std::vector<ObjProgramClass> &entries = LIB_PRG[size_t(row)];
    entries.resize(size_t(LIB_PRG_SIZE[size_t(row)]));
    ObjProgramClass entry;
    entry.CopyFrom(image.DATA);
    if (setCategory)
        entry.ReCatM(row);
    entries.push_back(entry);
    LIB_PRG_SIZE[size_t(row)] = int(entries.size());
}

bool hasRoom(qint64 category)
{
    if (!validRow(category))
        return false;
    if (LIB_PRG_SIZE[size_t(category)] < kRowEntries)
        return true;
    Diagnostics::log(
        QStringLiteral("program library category %1 is full; the program is not added").arg(category));
    return false;
}

void refreshCategory(int category)
{
    if (Win_Lib > 0 && RefreshCategory)
        RefreshCategory(category);
}

}  // namespace

void Reset()
{
    for (auto &row : LIB_PRG)
        row.clear();
    LIB_PRG_SIZE = {};
    Cur_LPrgCat = 0;
    Win_Lib = 0;
    LIB_PRG_On = false;
    LIB_PRG_Loaded = false;
}

bool Append(int row, const ObjProgramClass &image)
{
    if (!validRow(row) || LIB_PRG_SIZE[size_t(row)] >= kRowEntries)
        return false;
    appendAt(row, image, true);
    return true;
}

bool Already_In_Lib(const ObjProgramClass &program, qint64 category)
{
    if (category < 0 || category >= kRows)
        return false;
    const std::vector<ObjProgramClass> &entries = LIB_PRG[size_t(category)];
    const int count = qMin<int>(LIB_PRG_SIZE[size_t(category)], int(entries.size()));
    const QByteArray name = program.Name();
    for (int k = 0; k < count; ++k) {
        const ObjProgramClass &entry = entries[size_t(k)];
        if (entry.DATA == program.DATA && entry.Name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void Libra_Program_AddItem(const ObjProgramClass &program, qint64 category)
{
    if (Already_In_Lib(program, category) || program.DATA.size() < kShortestLibrary || !hasRoom(category))
        return;
    LIB_PRG_On = true;
    appendAt(int(category), program, true);
    refreshCategory(int(category));
}

void Add_Program_To_Lib(const ObjProgramClass &program, qint64 category)
{
    if (!program.OK())
        return;
    if (!LIB_PRG_On)
        Load_Preferences_Library();
    LIB_PRG_On = true;
    if (!hasRoom(category))
        return;
    appendAt(int(category), program, true);
    refreshCategory(int(category));
}

void AddPresetToLibLg(const ObjProgramClass &program, qint64 category)
{
    if (!program.OK() || Already_In_Lib(program, category) || !hasRoom(category))
        return;
    appendAt(int(category), program, true);
}

QString PreferencesLibraryPath()
{
    return MacModule::app_pref_path + QStringLiteral("hvy.vprl");
}

bool Load_Preferences_Library()
{
    QFile file(PreferencesLibraryPath());
    if (!file.exists()) {
        // Nothing on disk to lose: the library may be written there at shut-down.
        LIB_PRG_Loaded = true;
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Diagnostics::log(QStringLiteral("program library %1 could not be read").arg(file.fileName()));
        return false;
    }
    const QByteArray text = file.readAll();
    if (text.isEmpty()) {
        // What shut-down writes for an empty library.
        LIB_PRG_Loaded = true;
        return false;
    }
    QStringList skipped;
    const bool read = F_Load_Library_Program(text, &skipped);
    if (read)
        LIB_PRG_Loaded = true;
    else
        Diagnostics::log(QStringLiteral("program library %1 holds no library").arg(file.fileName()));
    return read;
}

}  // namespace Lib_Prg_Module
