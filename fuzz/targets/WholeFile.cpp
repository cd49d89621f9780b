// A whole-instrument file as the data window loads it: what the loader takes, the editor's own
// whole-instrument writer gives back, and a second load of that file takes the same objects.
#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "files/FileKinds.h"
#include "files/Loader_Functions.h"
#include "files/Vyx_File_Module.h"
#include "model/VyxClass.h"
#include "protocol/ObjectKinds.h"

namespace FuzzTargets {

void WholeFile(const QByteArray &input)
{
    init();
    ensureModel();
    constexpr int kinds[]
        = { ObjectKinds::kProgram, ObjectKinds::kSetup, ObjectKinds::kFXChain, ObjectKinds::kAlgorithm };
    static VyxClass factory;
    VyxClass set;
    Loader_Functions::Load_ALL_User(set, &factory, input);
    QByteArray written;
    for (int kind : kinds)
        written += Vyx_File_Module::S_Format_Section(set, kind, true);
    VyxClass again;
    const Loader_Functions::LoadReport report = Loader_Functions::Load_ALL_User(again, &factory, written);
    FUZZ_CHECK(report.skipped.isEmpty(), "the editor's own whole-instrument file has records left out");
    for (int kind : kinds) {
        const FileKinds::Row &row = *FileKinds::Find(kind);
        for (int id = 1; id <= row.lastId; ++id)
            if (FileKinds::Present(set, row, id) || FileKinds::Present(again, row, id))
                FUZZ_CHECK(FileKinds::Record(set, row, id) == FileKinds::Record(again, row, id),
                    "an object reads back changed from the editor's own whole-instrument file");
    }
}

}  // namespace FuzzTargets
