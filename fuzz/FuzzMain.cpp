// The libFuzzer program: runs the target named by --target=NAME (libFuzzer leaves flags that
// begin with two dashes alone) or by VYX_FUZZ_TARGET.
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzTargets.h"

namespace {

const FuzzTargets::Target *target = nullptr;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    QByteArray name = qgetenv("VYX_FUZZ_TARGET");
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "--target=", 9) == 0)
            name = QByteArray((*argv)[i] + 9);
    target = FuzzTargets::find(name);
    if (!target) {
        std::fprintf(stderr, "vyx_fuzz: name a target with --target=NAME; the targets are:\n");
        for (const FuzzTargets::Target &t : FuzzTargets::all())
            std::fprintf(stderr, "  %s\n", t.name);
        std::exit(2);
    }
    // The diagnostics log of every input would drown the fuzzer's own report.
    qInstallMessageHandler(quiet);
    FuzzTargets::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    target->run(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
