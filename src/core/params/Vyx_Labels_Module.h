#pragma once
#include <QString>
#include <QtGlobal>

class ObjectNames;

// The editor's words for parameter values. The instrument keeps every parameter as a raw integer;
// each function here turns one kind of raw value into the text a control, a combo or a summary
// shows. None keeps state, none fails: a value a function does not know gives the empty text
// unless the function names a default. Only the object-name labels read the object store and
// only PEPLFOPhase reads the platform flag.
namespace Vyx_Labels_Module {

// --- program and layer enumerations and plain number texts
QString PEP1Xpose(qint64 n);
QString PEP1AltMethod(qint64 n);
QString PEP1PlayBack(qint64 n);
QString PEP2VelZone(qint64 n);
QString PEP2PBMode(qint64 n);
QString PEP2S(qint64 n);
QString PEP2AltInput(qint64 n);
QString PEPPERCENT(qint64 n);
QString PEPLoopSeg(qint64 n);
QString PEPLoopX(qint64 n);
QString PEPEnvMode(qint64 n);
QString PEPOutPanMode(qint64 n);
QString PEPDB(qint64 n);
QString PEPLASRMODE(qint64 n);
QString PEPPANT(qint64 n);
QString PEPLFOShape(qint64 n);
QString PEPLFOPhase(qint64 n);
QString PEPDBFX(qint64 n);
QString PEPFXMODE(qint64 n);
QString PEPUSEFX(qint64 n);
QString PEPPREPOST(qint64 n);
QString PEPOFFON(qint64 n);
QString PEPDBPERCENT(qint64 n);
QString PEPFXOUT(qint64 n);

// --- time, rate and tracking scales
QString PEP2MinMax(qint64 n);
QString PEP1KeyTrk(qint64 n);
QString PEP1VelTrk(qint64 n);
QString PEPLevKeyTrk(qint64 n);
QString PEPPORTO(qint64 n);
QString PEPASR(qint64 n);
QString PEPLFOMinMax(qint64 n);
QString PEPEnvCntAdj(qint64 n);
QString PEPEnvDBAdj(qint64 n);
QString PEPEnvDBKey(qint64 n);
QString PEP_L10Hz(qint64 n);

// --- compressor and EQ scales
QString SCE_25088_Frq(qint64 n);
QString SCE_EQWidth(qint64 n);
QString SCE_228ms(qint64 n);
QString SCE_3000ms(qint64 n);
QString SCE_EQRatio(qint64 n);

// --- control sources, function blocks, destinations
QString PEPModControl(qint64 n);
QString PEPModControl_norm(qint64 n);
QString PEPModFunControl(qint64 n);
QString PEPFunFun(qint64 n);
QString SEP_ModDest(qint64 n);
QString SEP_ModDest_norm(qint64 n);
QString SEP_PadParam(qint64 n);

// --- object IDs shown with the stored object's name
QString PEPINSERT(qint64 id);
QString PEPFXCHAIN(qint64 id);
QString PEPINSERTclean(qint64 id);
QString PEPFXCHAINclean(qint64 id);
QString PEPSONGNAME(qint64 id);
QString PEPSONGNAMEclean(qint64 id);
QString PEPSETUPNAMEclean(qint64 id);
// The setup ID, one space and the setup's name, whatever the name (an unnamed setup: the ID and
// the space).
QString SetupNumberAndName(qint64 id);
QString MSF_Inton(qint64 id);
QString SEP_ShiftPat(qint64 id);
QString SEP_VelPat(qint64 id);

// The object-name labels read names from the editor's object store, or from the ObjectNames a
// test registers in its place (ViewRegistry).

// --- setup and master enumerations
QString SEP_Status(qint64 n);
QString MSF_Destin(qint64 n);
QString SEP_BankMode(qint64 n);
QString SEP_NoteMap(qint64 n);
QString SEP_VelCurve(qint64 n);
QString SEP_InpCh(qint64 n);
QString SEP_EnEx(qint64 n);
QString SEP_RibSec(qint64 n);
QString SEP_RibNum(qint64 n);
QString SEP_SWType(qint64 n);
QString SEP_Estate(qint64 n);
QString SEP_BMP(qint64 n);
QString SEP_ArpLatch(qint64 n);
QString SEP_ArpOrder(qint64 n);
QString SEP_ArpBeat(qint64 n);
QString SEP_ArpLimit(qint64 n);
QString SEP_ArpVel(qint64 n);
QString SEP_RSyncZone(qint64 n);
QString SEP_RSyncType(qint64 n);
QString SEP_RSrcTrack(qint64 n);
QString SEP_RTempo(qint64 n);
QString SEP_ArpSync(qint64 n);
QString SEP_ArpBeatsNew(qint64 n);
QString SEP_FXChnRT(qint64 n);
QString SEP_DrumPadMode(qint64 n);
QString MSF_DigiOut(qint64 n);
QString MSF_PressMap(qint64 n);
QString MSF_VeloMap(qint64 n);

}  // namespace Vyx_Labels_Module
