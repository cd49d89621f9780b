#include "Lib_Prg_Module.h"

#include <QFile>
#include <QFileInfo>

#include "app/Diagnostics.h"
#include "app/MacModule.h"
#include "app/UserInterface.h"
#include "app/ViewRegistry.h"

namespace Lib_Prg_Module {

void RefreshAll()
{
    if (LibraryView *view = ViewRegistry::Require<LibraryView>("the program librarian window"))
        view->RefreshAll();
}

void RefreshCategory(int category)
{
    if (LibraryView *view = ViewRegistry::Require<LibraryView>("the program librarian window"))
        view->RefreshCategory(category);
}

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

// Why the program cannot join that row; empty when it can.
QString refusalOf(const ObjProgramClass &program, qint64 category)
{
    if (!validRow(category))
        return QStringLiteral("there is no library category %1").arg(category);
    if (LIB_PRG_SIZE[size_t(category)] >= kRowEntries)
        return QStringLiteral("its category already holds %1 programs").arg(kRowEntries);
    if (Entries() >= kLibraryEntries)
        return QStringLiteral("the library already holds %1 programs").arg(kLibraryEntries);
    const QString why = ImageRefusal(program.DATA);
    return why.isEmpty() ? why : QStringLiteral("it ") + why;
}

// A program that the library could not give back from its file is not taken, and the user hears
// why, so that nothing joins the library only to be lost with it at the next start.
bool hasRoom(const ObjProgramClass &program, qint64 category)
{
    const QString why = refusalOf(program, category);
    if (why.isEmpty())
        return true;
    const QString name = QString::fromLatin1(program.Name()).trimmed();
    Diagnostics::log(QStringLiteral("program \"%1\" not added to the library: %2").arg(name, why));
    UI().message(QStringLiteral("The program \"%1\" was not added to the library: %2.").arg(name, why));
    return false;
}

void refreshCategory(int category)
{
    if (Win_Lib > 0)
        RefreshCategory(category);
}

// The file under a name of its own beside it; empty when it could not be moved.
QString keepAside(const QString &path)
{
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1").arg(n);
    return QFile::rename(path, aside) ? aside : QString();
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

int Entries()
{
    int total = 0;
    for (int c = 0; c < kRows; ++c)
        total += LIB_PRG_SIZE[size_t(c)];
    return total;
}

bool Append(int row, const ObjProgramClass &image, QString *why)
{
    if (const QString refusal = refusalOf(image, row); !refusal.isEmpty()) {
        if (why)
            *why = refusal;
        return false;
    }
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
    if (Already_In_Lib(program, category) || program.DATA.size() < kShortestLibrary
        || !hasRoom(program, category))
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
    if (!hasRoom(program, category))
        return;
    appendAt(int(category), program, true);
    refreshCategory(int(category));
}

void AddPresetToLibLg(const ObjProgramClass &program, qint64 category)
{
    if (!program.OK() || Already_In_Lib(program, category) || !hasRoom(program, category))
        return;
    appendAt(int(category), program, true);
}

namespace {

// The message for a library text that cannot be read whole, once every whole record of it is
// taken: what was loaded and what was left out, or why nothing was.
QString salvaged(const QByteArray &text, const QString &fileName, int &taken)
{
    QStringList leftOut;
    taken = F_Salvage_Library_Program(text, leftOut);
    return taken > 0 ? SalvageMessage(fileName, taken, leftOut) : RefusalMessage(fileName, leftOut);
}

}  // namespace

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
    if (text.size() < kShortestLibrary) {
        // Empty (what shut-down writes for an empty library) or too short for a single program:
        // nothing in it to lose, so it stays where it is without a word, is read again next time,
        // and the library may be written over it.
        LIB_PRG_Loaded = true;
        return false;
    }
    if (F_Load_Library_Program(text)) {
        LIB_PRG_Loaded = true;
        return true;
    }
    // Moved aside, the file stays as it was for the user to recover, and the library of this
    // session may be written in its place; left where it is, it must not be. The programs of its
    // whole records are the user's all the same: they are taken, and what is not is named.
    file.close();
    const QString aside = keepAside(file.fileName());
    LIB_PRG_Loaded = !aside.isEmpty();
    int taken = 0;
    const QString message = salvaged(text, QFileInfo(file.fileName()).fileName(), taken);
    const QString kept = aside.isEmpty()
        ? QStringLiteral("The file could not be moved aside and is left as it is; the library of this "
                         "session will not be saved over it.")
        : QStringLiteral("The file was kept as \"%1\".").arg(QFileInfo(aside).fileName());
    UI().message(message + QLatin1Char(' ') + kept);
    return taken > 0;
}

bool Load_Library_File(const QByteArray &text, const QString &fileName)
{
    if (text.size() >= kShortestLibrary && F_Load_Library_Program(text))
        return true;
    // The chosen file is the user's and the editor never writes it: nothing of it needs moving
    // aside, and its whole records are the user's programs all the same.
    int taken = 0;
    const QString message = salvaged(text, fileName, taken);
    UI().message(taken > 0 ? message : message + QStringLiteral(" Nothing was loaded."));
    return taken > 0;
}

}  // namespace Lib_Prg_Module
