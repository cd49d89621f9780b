// The program library: an image added to it (the first byte its category), and a library file
// read as the load command and the start-up read take it. Whatever the library holds it writes so
// that it reads back equal.
#include "FuzzTargets.h"
#include "librarian/Lib_Prg_Module.h"

namespace FuzzTargets {

namespace {

QList<QByteArray> images()
{
    QList<QByteArray> out;
    for (int c = 0; c < Lib_Prg_Module::kRows; ++c)
        for (int k = 0; k < Lib_Prg_Module::LIB_PRG_SIZE[size_t(c)]; ++k)
            out.append(Lib_Prg_Module::LIB_PRG[size_t(c)][size_t(k)].DATA);
    return out;
}

}  // namespace

void ProgramLibrary(const QByteArray &input)
{
    if (input.isEmpty())
        return;
    init();
    Lib_Prg_Module::Reset();
    const QByteArray rest = input.mid(1);
    ObjProgramClass program;
    program.CopyFrom(rest);
    Lib_Prg_Module::AddPresetToLibLg(program, uchar(input[0]) % Lib_Prg_Module::kShownRows);
    // A text refused leaves the library as it was.
    const QList<QByteArray> before = images();
    QStringList problems;
    const bool read = Lib_Prg_Module::F_Load_Library_Program(rest, &problems);
    FUZZ_CHECK(read == problems.isEmpty(), "a library was read with problems, or refused without one");
    if (!read)
        FUZZ_CHECK(images() == before, "a refused library changed the library");

    const QByteArray written = Lib_Prg_Module::F_Collect_Library_Program();
    const QList<QByteArray> held = images();
    Lib_Prg_Module::Reset();
    if (!held.isEmpty()) {
        FUZZ_CHECK(Lib_Prg_Module::F_Load_Library_Program(written), "the library's own file is refused");
        FUZZ_CHECK(images() == held, "the library's own file reads back changed");
    }
    Lib_Prg_Module::Reset();
}

}  // namespace FuzzTargets
