// The tagged records of the data files: programs, setups, FX chains and the small objects. Each
// input is the text of a file; the first byte chooses the reader (and an ID), the rest is the
// text. What a reader took is then used as the editor uses it: its parts are read, it is turned
// into messages, and it is written back as a record.
#include <QList>
#include <cstddef>
#include <iterator>

#include "FuzzModel.h"
#include "FuzzTargets.h"
#include "files/Vyx_File_Module.h"
#include "objects/Write_Module.h"
#include "model/FXChainClass.h"
#include "model/NamedImage.h"
#include "model/ObjAlgClass.h"
#include "model/ObjFXChainClass.h"
#include "model/ObjFXPresetClass.h"
#include "model/ObjKeyMapClass.h"
#include "model/ObjPatIntClass.h"
#include "model/ObjPatShiftClass.h"
#include "model/ObjPatVelClass.h"
#include "model/ObjProgramClass.h"
#include "model/ObjSampleClass.h"
#include "model/ObjSetupClass.h"
#include "model/ObjSongClass.h"
#include "model/VyxProgClass.h"
#include "model/VyxSetupClass.h"

namespace FuzzTargets {

namespace {

constexpr int kLayersLooked = 40;  // past the most layers a program may have
constexpr int kZonesLooked = 20;

// The readers ignore a record shorter than this: an image too small to be an object.
constexpr qsizetype kShortestRecord = 100;

// A record of the "whole image" form reads back to the image it was written from, unless the
// image itself holds the closing tag or is too small for the readers to take.
template <typename Image>
void readsBack(const Image &image, const QByteArray &record, const char *closer, const char *what)
{
    if (image.DATA.isEmpty() || image.DATA.contains(closer) || record.size() < kShortestRecord)
        return;
    Image again;
    again.U_Format_PRG(record);
    FUZZ_CHECK(again.DATA == image.DATA, what);
}

void useProgram(ObjProgramClass &p, int id)
{
    const qint64 layers = p.FUN_Layer_Count();
    for (int n = 0; n < kLayersLooked && n <= layers; ++n) {
        p.GET_Layer(n);
        p.Name_Layer(n);
        p.CatM_Layer(n);
        p.FUN_Alg_Layer_ID(n);
        p.FUN_FX_Layer_ID(n);
        p.FUN_FX_Layer_Route(n);
        p.EXPORT_Layer(n);
    }
    p.Name();
    p.CatM();
    p.CatS();
    p.Qrnon();
    p.GET_Common();
    p.GET_Qrn();
    p.GET_Info();
    p.GET_VPS();
    p.GET_ARP();
    p.GET_PAD();
    p.EXPORT_Common();
    p.EXPORT_Qrn();
    p.PACK_Info_Data();
    p.PACK_VirTable_Data();
    p.Get_ObjDep_PrgFX();
    p.Get_ObjDep_PrgAlg();
    p.DisplayProgramProperty(id);
    readsBack(p, p.Format_PRG(id), "<Prog_Dat*", "a program record does not read back to its image");
}

void useEditProgram(VyxProgClass &p, int id)
{
    for (int layer = 0; layer < VyxProgClass::kMaxLayers; ++layer)
        p.Summary(layer);
    p.SpoolItems(id, 0);
    p.SpoolItems(0, id % 16);
    p.Format_PRG(id);
}

void useSetup(ObjSetupClass &s, int id)
{
    const qint64 zones = s.FUN_Zone_Count();
    for (int z = 0; z < kZonesLooked && z <= zones; ++z) {
        s.GET_ZONE(z);
        s.FUN_Zone_Program(z);
        s.FUN_Zone_Status(z);
        s.FUN_Zone_Channel(z);
        s.EXPORT_Zone(z);
    }
    s.Name();
    s.CatM();
    s.GET_BASE();
    s.GET_FXData();
    s.EXPORT_Base();
    s.EXPORT_FXData();
    s.Get_ObjDep_Setup();
    s.SetV_SetupSum();
    s.Format_STP(id);
}

void useChainImage(ObjFXChainClass &c, int id)
{
    const int boxes = c.FUN_Box_Count();
    for (int n = 0; n <= boxes && n < FXChainClass::kBoxes + 2; ++n) {
        c.GET_BOX(n);
        c.FXBOXNAME(n);
    }
    c.Name();
    c.GET_BASE();
    c.GET_MODS();
    c.GET_INFO();
    c.Format_FXC(id);
}

// The payload of record `id` of a data file's text, as the data-file reader cuts it: between the
// opener and the closer, each followed by the ID in four digits.
QByteArray payload(const QByteArray &text, const char *opener, const char *closer, int id)
{
    const QByteArray digits = NamedImage::IdText(id);
    return Vyx_File_Module::GET_DATA_FROM_FILE(opener + digits, closer + digits, text);
}

// A small object takes the payload of its record as its image, and writes it back.
template <typename Kind> void smallObject(const QByteArray &text, int id)
{
    NamedObjImage<Kind> image;
    image.CopyFrom(payload(text, Kind::kOpener, Kind::kCloser, id));
    image.Name();
    if (image.DATA.isEmpty() || image.DATA.contains(Kind::kCloser))
        return;
    NamedObjImage<Kind> again;
    again.CopyFrom(payload(image.Format_ME(id), Kind::kOpener, Kind::kCloser, id));
    FUZZ_CHECK(again.DATA == image.DATA, "a small object's record does not read back to its image");
}

void algorithm(const QByteArray &text, int id)
{
    ObjAlgClass image;
    image.CopyFrom(payload(text, "Alg**Data>", "<Alg**Data", id));
    image.AlgTypeNo();
    image.Format_Alg(id);
}

using RecordReader = void (*)(const QByteArray &text, int id);

// The first byte of the input picks the reader (its remainder by the number of readers) and the
// ID (the quotient); the bytes after it are the text.
template <std::size_t N> void readRecord(const QByteArray &input, const RecordReader (&readers)[N])
{
    init();
    ensureModel();
    if (input.isEmpty())
        return;
    const int choice = uchar(input.at(0));
    readers[std::size_t(choice) % N](input.mid(1), choice / int(N));
}

constexpr RecordReader kProgramReaders[] = {
    [](const QByteArray &text, int id) {
        ObjProgramClass p;
        p.U_Format_PRG(text);
        useProgram(p, id);
    },
    [](const QByteArray &text, int id) {
        ObjProgramClass p;
        p.U_Format_PRG_Old(text);
        useProgram(p, id);
    },
    [](const QByteArray &text, int id) {
        VyxProgClass p;
        p.U_Format_PRG(text);
        useEditProgram(p, id);
    },
    [](const QByteArray &text, int id) {
        VyxProgClass p;
        p.U_Format_PRG_no(text, id);
        useEditProgram(p, id);
    },
};

constexpr RecordReader kSetupReaders[] = {
    [](const QByteArray &text, int id) {
        ObjSetupClass s;
        s.U_Format_STP(text);
        useSetup(s, id);
    },
    [](const QByteArray &text, int id) {
        VyxSetupClass s;
        s.U_Format_STP(text);
        s.SpoolItems(id);
        s.Format_STP(id);
    },
};

constexpr RecordReader kFXChainReaders[] = {
    [](const QByteArray &text, int id) {
        ObjFXChainClass chain;
        chain.U_Format_FXC(text);
        useChainImage(chain, id);
    },
    [](const QByteArray &text, int id) {
        FXChainClass chain;
        chain.U_Format_FXC(text);
        chain.ChainName();
        chain.NoOfBoxes();
        chain.Format_FXC(id);
        chain.Spool(id, id % 128);
        Write_Module::SendSpool.reset();
        settle();
    },
};

constexpr RecordReader kSmallObjectReaders[] = {
    smallObject<KeyMapKind>,
    smallObject<PatIntKind>,
    smallObject<PatShiftKind>,
    smallObject<PatVelKind>,
    smallObject<SampleKind>,
    smallObject<SongKind>,
    smallObject<FXPresetKind>,
    algorithm,
};

}  // namespace

void ProgramRecord(const QByteArray &input)
{
    readRecord(input, kProgramReaders);
}

void SetupRecord(const QByteArray &input)
{
    readRecord(input, kSetupReaders);
}

void FXChainRecord(const QByteArray &input)
{
    readRecord(input, kFXChainReaders);
}

void SmallObjectRecord(const QByteArray &input)
{
    readRecord(input, kSmallObjectReaders);
}

}  // namespace FuzzTargets
