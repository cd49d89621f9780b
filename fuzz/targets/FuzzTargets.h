#pragma once
#include <QByteArray>
#include <QList>

// The fuzz targets: each takes one input of outside bytes through the reader or the receiver
// that meets such bytes in the editor. The libFuzzer program (fuzz/FuzzMain.cpp) runs one of them
// for as long as it is asked; the core tests replay every input kept under fuzz/corpus/<name>/.
namespace FuzzTargets {

struct Target
{
    const char *name;
    void (*run)(const QByteArray &input);
};

// Every target, by name.
const QList<Target> &all();
// The target of that name; null when there is none.
const Target *find(const QByteArray &name);

// Builds once what every target needs: the application object, a private home folder (unless
// VYX_HOME is set), the editor's folders, store and edit buffers, and in-process MIDI ports.
void init();

// A broken promise of the code under test. The libFuzzer program reports it and stops (the input
// is kept as a crash); the corpus replay turns it into a test failure.
void fail(const char *what);
inline void (*onFailure)(const char *what) = nullptr;

#define FUZZ_CHECK(condition, what)                                                                          \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::FuzzTargets::fail(what);                                                                       \
    } while (false)

// The targets.
void Dispatcher(const QByteArray &input);
void SettingsIni(const QByteArray &input);
void MidiSettingsIni(const QByteArray &input);
void FavouritesIni(const QByteArray &input);
void FileHistory(const QByteArray &input);
void ProgramRecord(const QByteArray &input);
void SetupRecord(const QByteArray &input);
void FXChainRecord(const QByteArray &input);
void SmallObjectRecord(const QByteArray &input);
void DataFile(const QByteArray &input);
void SingleFile(const QByteArray &input);
void ArrangementText(const QByteArray &input);
void VirtualParameterBlocks(const QByteArray &input);
void TemplateFile(const QByteArray &input);
void ProgramLibrary(const QByteArray &input);
void WholeFile(const QByteArray &input);

}  // namespace FuzzTargets
