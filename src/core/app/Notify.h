#pragma once
#include <QObject>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The one hub through which the core tells the screen that something changed.
// Windows connect to the signals they show; the core never asks whether a window is open.
// Each kind of change has its own signal; add one here when a new kind appears.
class Notify : public QObject
{
    Q_OBJECT
public:
    static Notify &instance();

    // True while the algorithm area takes the DSP block controls edited on the pages
    // (layerBlockControlEdited has its one listener).
    bool BlockControlsTaken() const;

signals:
    // A line for the status area of the main window or a progress window.
    void statusText(const QString &text);
    // The common block of the program in a channel's edit buffer changed.
    void programCommonChanged(int channel);
    // One layer of the program in a channel's edit buffer changed.
    void layerChanged(int channel, int layer);
    // One object of the store changed (received, stored, renamed, deleted).
    void storeObjectChanged(int kind, int id);
    // Many objects of one kind of the store changed at once (the data-folder load, an algorithm
    // bank file): lists re-read the whole kind once.
    void storeKindReloaded(int kind);
    // The organ block of the program in a channel's edit buffer changed.
    void organBlockChanged(int channel);
    // The organ values of an organ program's virtual parameter table were applied.
    void organVirtualParametersChanged(int channel);
    // The layer summary strip of the program window should show this layer again (Summary()).
    void layerSummaryChanged(int channel, int layer);
    // The setup edit buffer: base block, one zone block, FX block.
    void setupBaseChanged();
    void setupZoneChanged(int zone);
    // A program was chosen for the zone being edited: the zone page's display shows its name and
    // its lines (bank, number and name; the ID in four digits; main and sub-category; empty).
    void setupZoneProgramChosen(int zone, const QString &name, const QStringList &captions);
    void setupFXChanged();
    // EQ or compressor bytes of the setup FX block were edited; the whole FX block is due to be sent.
    void setupEQChanged();
    // The master buffer: MIDI block, FX block, editor-state block (in setup mode the editor selects
    // the setup it names).
    void masterMidiChanged();
    void masterFXChanged();
    void masterEditStateChanged();
    // The instrument reported the program, volume, pan and enable of its channels.
    void channelProgramsChanged();
    // An identity request is going out: the MIDI status shows "Not Connected" until an answer.
    void midiOffLine();
    // A supported instrument answered the identity request; text names it (begins with a blank).
    void midiOnLine(const QString &text);
    // A new base was loaded into the FX chain edit buffer of a chain context.
    void fxChainBaseChanged(int context, int boxCount);
    // Box box of the FX chain edit buffer of a chain context was loaded.
    void fxChainBoxChanged(int context, int box);
    // Rack box of the FX chain editor (and the extra FX rack window's rack) shows this FX
    // algorithm: its ID, its parameter count and its four-character category.
    void fxRackShown(int box, int algorithm, int parameterCount, const QString &category);
    // The algorithm of a layer of a channel's edit buffer arrived or was echoed; the diagram
    // object (Alg_Fun_Module::AlgCnt()) holds it.
    void algorithmChanged(int channel, int layer);
    // The blocks of a layer took new functions, which the diagram object now shows; the layer's
    // stages and outputs are as they were, whatever the instrument last said of them.
    void algorithmFunctionsChanged(int channel, int layer);
    // The open algorithm write dialog shows this algorithm (packed, as it would be sent).
    void writeAlgorithmShown(const QByteArray &algorithm);
    // A layer summary (unpacked records of 52 bytes, count of them) of a channel's program, or of
    // a stored program (channel -1); read the records with LayerSummaryRecord.
    void layerSummaryReceived(int channel, int count, const QByteArray &payload);
    // A zone summary (unpacked records of 5 bytes, count of them) of the setup edit buffer or of
    // the stored setup setupId (0 for the edit buffer); read the records with ZoneSummaryRecord.
    void setupSummaryReceived(bool editBuffer, int count, const QByteArray &payload, qint64 setupId);
    // A stored program arrived outside a sequence: the program browser redraws its grid; when it is
    // the current program of the current channel (channel >= 0) its display panel shows nameCap and
    // the four lines, and the channel's button takes channelCaption.
    void storedProgramShown(int id, int channel, const QString &nameCap, const QStringList &lines,
                            const QString &channelCaption);
    // The virtual parameter table window's program got new info pages (infoPages true) or a new
    // virtual parameter table: the unpacked block to show.
    void virtualParameterBlockShown(bool infoPages, const QByteArray &block);
    // A program change made a program current on a channel.
    void programSelected(int channel, int programId);
    // The channel's current program is shown: the program browser's display takes nameCap and the
    // lines, the channel's button buttonCaption, the browser's grid marks id (without scrolling), an
    // open mixer its strip and an open program property window the program.
    void channelProgramShown(int channel, int id, const QString &nameCap, const QStringList &lines,
                             const QString &buttonCaption);
    // A channel's button in the main window's channel bar takes this caption.
    void channelCaptionChanged(int channel, const QString &caption);
    // Another channel became current: its button is drawn selected, the old one's not, and the
    // program browser's grid takes the heading.
    void channelSelected(int oldChannel, int channel, const QString &heading);
    // Many objects of one kind changed at once (a bank emptied or loaded): one signal for the batch.
    void storeObjectsChanged(int kind, int firstId, int lastId);
    // The user's own command replaced a range of one kind in the editor's store alone (a bank
    // emptied, a program or setup bank file read): a list draws the IDs it shows anew and keeps
    // them, so that an emptied ID stays in view as empty; a list made from the store takes the
    // change when the user makes it again.
    void storeBankRewritten(int kind, int firstId, int lastId);
    // An arrangement went to the instrument: the main window's browser lists the user bank of the
    // editor's mode, its user programs (mode 0) or its user setups (mode 1).
    void userBankListRequested(int mode);
    // Incoming notes for the windows that follow them (each sent only while that window is open):
    // the key-range and velocity-range learn windows, the virtual piano (its keys and its
    // modulation (wheel 0) and pitch (wheel 1) sliders), the shift-pattern editor.
    void noteCatchKey(int key);
    void veloCatchValue(int velocity);
    void virtualPianoKey(int key, bool down);
    void virtualPianoWheel(int wheel, int value);
    void shiftPatternKey(int key);
    // A controller to follow in the controller sliders window (sent while it is open; the window
    // follows only its own channel).
    void controllerSlidersFollow(int channel, int controller, int value);
    // An organ drawbar value of the current channel changed: the organ window refreshes it.
    void organDrawbarChanged(int parameter);
    // Received notes for the note indicators: view 1 program common, 2 setup zone page,
    // 3 setup bank zone summaries; and the note monitor. A reset clears a view's indicators.
    void noteIndicatorMark(int view, int channel, int note);
    void noteIndicatorReset(int view);
    void noteMonitorMark(int channel, int note);
    // The object receive stored a program, setup or FX chain: its whole image, for the developer
    // window of the object protocol.
    void objectImageReceived(const QByteArray &image);
    // The zone summary strips of the setup bank view changed (Off_Line_Module::ZoneSum).
    void setupZoneStripsChanged();
    // The strips show the zones of the setup edit buffer: its name and one program name per zone.
    void setupEditZonesShown(const QString &setupName, const QStringList &programNames);
    // One parameter of a domain (701 program common, 703 FX pages, 705 FX rack, 707 organ, 709 layer,
    // 711 master, 713 setup) took a new value through its domain; first and second are the
    // domain's two context numbers (channel and layer, chain and box, zone...).
    void parameterChanged(int domain, int first, int second, int number);
    // A DSP block control (blockControl 0-10, 13 of algorithm block 0-3) of a layer took a new
    // value on a page: the algorithm area, which owns the blocks, stores and sends it.
    void layerBlockControlEdited(qint64 block, qint64 blockControl, qint64 channel, qint64 layer, qint64 value);
    // The layer mixer puts this layer parameter into a column's selector again, refilling that
    // column from the program just read.
    void layerMixerColumnChosen(int column, int parameter);
    // A window is to close (by its accessor's name: "SetupWin", "LayMix"...), as General MIDI asks.
    void windowCloseRequested(const QString &name);
    // The organ window is to open on the channel's organ program, in place of the program-common
    // window that was editing it.
    void organWindowRequested(int channel);
    // A zone of the setup being edited is to become the current zone, shown in the setup window
    // and asked for again, as the setup commands edit a zone.
    void setupZoneEditRequested(int zone);
    // The main window's program browser shows a view again (its BOrgClick code).
    void programBrowserView(int view);
    // Traffic for the developer monitors: every complete SysEx message sent (received false) or
    // received, every parameter message sent (its eight fields as the sender put them out) and
    // every organ parameter whose change went out as a parameter message.
    void sysexTraffic(bool received, const QByteArray &message);
    void parameterMessageSent(qint64 channel, qint64 dom, qint64 lay, qint64 seg, qint64 ins, qint64 pag,
                              qint64 msb, qint64 lsb);
    void organParameterSent(int parameter);
    // The grid lists' double-click window ran out (ClockWin's TW_Cancel_DnlCick): a press at the
    // remembered pixel is a first click again.
    void doubleClickWindowEnded();

private:
    Notify() = default;
};

// Short accessor, as the rest of the core uses it: NOTIFY().statusText(...)
inline Notify &NOTIFY() { return Notify::instance(); }
