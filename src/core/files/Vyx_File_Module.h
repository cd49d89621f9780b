#pragma once
#include <QByteArray>
#include <QString>
#include <array>

// Cutting tagged sections out of data-file records.
namespace Vyx_File_Module {

// Search position of GET_DATA_FROM_FILE_fast, shared by the record readers.
inline qsizetype PosInString = 0;

// The bytes between the opening tag (searched from the start) and the closing tag (searched from
// byte 14); empty when either is missing or the closing tag comes first.
QByteArray GET_DATA_FROM_FILE(const QByteArray &open, const QByteArray &close, const QByteArray &text);
// The same, searching from PosInString (the closing tag 15 bytes further on); a section found
// moves PosInString to its closing tag.
QByteArray GET_DATA_FROM_FILE_fast(const QByteArray &open, const QByteArray &close, const QByteArray &text);

// Writes the whole-instrument file, through the save dialog when asked or when the name is empty.
bool Save_All_As(bool showDialog, const QByteArray &fileName);
// Loads the object store from the data folder "VyxK Data" at start-up.
void PreLoad_Vyx();
// Writes the object store into the data folder "VyxK Data" at shut-down.
void PreSave_App();

// The data of a clipboard text: what stands between "D_a_t_a-->" and "<--D_a_t_a"; empty when
// the text has no such part.
inline QByteArray U_Format_DATA(const QByteArray &text)
{
    static const QByteArray open("D_a_t_a-->"), close("<--D_a_t_a");
    const qsizetype from = text.indexOf(open);
    if (from < 0)
        return {};
    const qsizetype start = from + open.size();
    const qsizetype end = text.indexOf(close, start);
    return end < 0 ? QByteArray() : text.mid(start, end - start);
}

// --- bank files

bool Save_Bank_Obj(int dialogKind, bool showDialog, const QString &path);
bool LoadTo_Bank_Alg_File(bool showDialog, const QString &path);

// --- algorithm texts: "Alg**Data>0000" algorithm "<Alg**Data0000" "AlgFnData>" 60 MOD bytes
// "<AlgFnData", the content of the algorithm clipboard and of single algorithm files

using ModArray = std::array<qint64, 15>;
struct AlgText
{
    QByteArray alg;
    ModArray a{}, b{}, c{}, d{};
};
QByteArray S_Format_vYx_AlgFun(const QByteArray &alg, const ModArray &a, const ModArray &b, const ModArray &c,
                               const ModArray &d);
void U_Format_Vyx_AlgFun(const QByteArray &text, AlgText &out);
void U_Format_Vyx_Alg(const QByteArray &text, QByteArray &alg);

}  // namespace Vyx_File_Module
