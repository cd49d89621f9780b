/*
 * Runs the MIDI setup dialog: it lists the ports, opens the chosen ones and edits velocity,
 * channel and buffer sizes, all kept in shared module variables, not in the window. Each
 * activation runs M_Activate, which copies those variables into the controls and lists the ports
 * again; the handlers carry user changes the other way. The flag GONOT keeps the port handlers
 * quiet while code moves a selection. Notify reports the connection state, and TimerConn blinks
 * the status and watches for ports while there is no connection.
 */
#include "MIDI_IOWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTreeWidget>

#include "MChannelClass.h"
#include "MSButton.h"
#include "app/Declaration_Module.h"
#include "app/HeldEdits.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/AppView.h"
#include "controls/GuiState.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MIDI_Timers.h"
#include "midi/MidiBackend.h"
#include "msCheckClass.h"
#include "params/Win_Key_Down.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/ObjectModule.h"

namespace {

// The first letter matters: TimerConn_Action takes a status text that starts with N as the sign of
// a lost connection.
const QString kNotConnected = QStringLiteral("Not Connected");
// M_Activate walks exactly five entries and the default button picks index 3, which is 1024, so a
// change to this list must be carried into both.
const char *const kChunkSizes[] = {"128", "256", "512", "1024", "2048"};

// clang-format off
// Where the window puts its widgets before SetViews shows one view's.
struct MidiSetupPlaces
{
    WidgetPlace done, velocity, velocityCaption, velocityValue, controllerPorts, inPorts, outPorts;
    WidgetPlace channel, channelCaption, portsView, controllerView, bufferView, chunkIn, chunkOut;
    WidgetPlace chunkInCaption, chunkOutCaption, defaults, controllerCaption, controllerOn, status;
    WidgetPlace inCaption, outCaption, controllerPortsCaption;
};
// The window is 297 high, so what starts at 320 or lower is out of sight, such as the channel box
// at 348. SetViews brings these widgets in; "Done" and the velocity controls keep the places given
// here.
constexpr MidiSetupPlaces kPlaces{
    .done =                   {.left = 523, .top = 267, .width = 69, .height = 20},
    .velocity =               {.left = 32, .top = 254, .width = 117, .height = 16},
    .velocityCaption =        {.left = 32, .top = 230, .width = 120, .height = 18},
    .velocityValue =          {.left = 157, .top = 252, .width = 32, .height = 18},
    // The port lists wait below the window until SetViews lays them out.
    .controllerPorts =        {.left = 252, .top = 380, .width = 117, .height = 39},
    .inPorts =                {.left = 35, .top = 380, .width = 97, .height = 39},
    .outPorts =               {.left = 144, .top = 380, .width = 86, .height = 39},
    .channel =                {.left = 160, .top = 348, .width = 100, .height = 16},
    .channelCaption =         {.left = 26, .top = 348, .width = 122, .height = 20},
    .portsView =              {.left = 10, .top = 31, .width = 198, .height = 16},
    .controllerView =         {.left = 211, .top = 31, .width = 198, .height = 16},
    .bufferView =             {.left = 412, .top = 31, .width = 198, .height = 16},
    .chunkIn =                {.left = 143, .top = 117, .width = 93, .height = 20},
    .chunkOut =               {.left = 143, .top = 159, .width = 93, .height = 20},
    .chunkInCaption =         {.left = 15, .top = 121, .width = 100, .height = 14},
    .chunkOutCaption =        {.left = 15, .top = 166, .width = 100, .height = 14},
    .defaults =               {.left = 85, .top = 320, .width = 155, .height = 16},
    .controllerCaption =      {.left = 422, .top = 99, .width = 213, .height = 20},
    .controllerOn =           {.left = 388, .top = 102, .width = 22, .height = 16},
    .status =                 {.left = 35, .top = 3, .width = 518, .height = 16},
    .inCaption =              {.left = 47, .top = 57, .width = 170, .height = 20},
    .outCaption =             {.left = 194, .top = 57, .width = 170, .height = 20},
    .controllerPortsCaption = {.left = 371, .top = 57, .width = 170, .height = 20},
};
// clang-format on

// The form's text is the system font at 12 points unless a control says otherwise; its sizes are
// in the window's own units.
void setTextSize(QWidget &control, int points = 12)
{
    QFont f = control.font();
    f.setPixelSize(points);
    control.setFont(f);
}

QLabel *label(
    QWidget *parent, const QString &text, const WidgetPlace &geometry, int points = 12, bool centred = false)
{
    auto *l = new QLabel(text, parent);
    Place(*l, geometry);
    setTextSize(*l, points);
    l->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    if (centred)
        l->setAlignment(Qt::AlignCenter);
    return l;
}

QTreeWidget *portList(QWidget *parent, const WidgetPlace &geometry)
{
    auto *list = new QTreeWidget(parent);
    Place(*list, geometry);
    setTextSize(*list);
    list->setColumnCount(2);
    list->setHeaderHidden(true);
    // The list is used as a flat table: a narrow column for the port number and a wide one for its
    // name. At 20 + 300 the columns are wider than the 270 that SetViews gives the list, and with
    // sideways scrolling off a long name is cut at the edge.
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, 20);
    list->setColumnWidth(1, 300);
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformRowHeights(true);
    // The lists stand in the keyboard's tab order (a player who does not use the mouse picks the
    // ports with the arrow keys) but draw no focus ring.
    list->setFocusPolicy(Qt::StrongFocus);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setDragEnabled(false);
    // Pale blue names on black; the chosen port in black on the selection highlight.
    list->setStyleSheet(QStringLiteral("QTreeWidget { background: #000000; color: #CDE2FC; outline: 0; }"
                                       "QTreeWidget::item { height: 20px; }"
                                       "QTreeWidget::item:selected { color: #000000; background: #B5D5FF; }"));
    return list;
}

MSButton *viewButton(QWidget *parent, const QString &caption, const WidgetPlace &geometry, qint64 commandFlag)
{
    auto *b = new MSButton(parent);
    Place(*b, geometry);
    b->Style = 16;
    b->FontSize = 12;
    b->ForeColor = Qt::black;
    b->Down = false;
    b->CommandFlag = commandFlag;
    b->topOffset = 0;
    b->SetCaption(caption);
    return b;
}

int selectedRow(const QTreeWidget *list)
{
    // Gives -1 when nothing is selected, which the change handlers treat as nothing to do.
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.front());
}

void selectRow(QTreeWidget *list, qint64 row)
{
    // A row outside the list, -1 included, clears the selection.
    if (row < 0 || row >= list->topLevelItemCount()) {
        list->clearSelection();
        return;
    }
    list->clearSelection();
    // Selecting raises itemSelectionChanged, so code that only wants to show a row must set GONOT
    // first. Making the row current as well gives the arrow keys their starting point.
    list->topLevelItem(int(row))->setSelected(true);
    list->setCurrentItem(list->topLevelItem(int(row)));
}

void fill(QTreeWidget *list, qint64 count, const std::array<QString, MIDI_Module::MaxPorts + 1> &names)
{
    // Names are counted from 1 and rows from 0: the port in names[1] lands in row 0. The second
    // test keeps the index inside the array when count is larger than MaxPorts.
    for (qint64 k = 1; k <= count && k <= MIDI_Module::MaxPorts; ++k)
        list->addTopLevelItem(new QTreeWidgetItem({QString::number(k), names[k]}));
}

// Selects a stored row, or row 0 (and the number becomes 0) when it is past the list.
void selectStored(QTreeWidget *list, qint64 &number)
{
    // A negative number passes the test and clears the selection without being changed. An empty
    // list leaves nothing to select and sets the number to 0.
    const int rows = list->topLevelItemCount();
    if (rows > 0 && number < rows) {
        selectRow(list, number);
    } else {
        if (rows > 0)
            selectRow(list, 0);
        number = 0;
    }
}

}  // namespace

MIDI_IOWindow *MIDI_IO()
{
    return &SingleWindow<MIDI_IOWindow>();
}

void MIDI_IOWindow::Install()
{
    static QPointer<QObject> context;
    if (context)
        return;  // a restart installs again: once is enough
    // Both connections hang on this object, so deleting it cuts them together; the QPointer then
    // reads null and a later Install connects afresh. The handlers ask MIDI_IO() for the window at
    // each signal instead of keeping a pointer, since on macOS closing deletes the window.
    context = new QObject;
    QObject::connect(&NOTIFY(), &Notify::midiOffLine, context, [] { MIDI_IO()->SetOffLine(); });
    QObject::connect(
        &NOTIFY(), &Notify::midiOnLine, context, [](const QString &text) { MIDI_IO()->SetOnLine(text); });
    SingleWindows::AddUndo([] { delete context.data(); });
}

// Builds the controls in an order that matters in two places. The buffer size boxes are filled
// before their change signals are connected, so that filling them changes no setting. SetViews(0)
// comes at the end because it moves and hides widgets from every group and needs them all to
// exist.
MIDI_IOWindow::MIDI_IOWindow(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("MIDI Setup"));
    setFixedSize(619, 297);
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    if (MacModule::MACX)
        setAttribute(Qt::WA_DeleteOnClose);

    Welcl_ = new QPushButton(QStringLiteral("Done"), this);
    Place(*Welcl_, kPlaces.done);
    setTextSize(*Welcl_);
    Welcl_->setDefault(true);
    connect(Welcl_, &QPushButton::clicked, this, &MIDI_IOWindow::Welcl_Action);

    SliderVol_ = new QSlider(Qt::Horizontal, this);
    Place(*SliderVol_, kPlaces.velocity);
    SliderVol_->setRange(0, 127);
    SliderVol_->setSingleStep(1);
    SliderVol_->setPageStep(20);
    // With tracking on, the velocity follows the handle during a drag and not just at its release.
    SliderVol_->setTracking(true);
    SliderVol_->setTickPosition(QSlider::NoTicks);
    connect(SliderVol_, &QSlider::valueChanged, this, &MIDI_IOWindow::SliderVol_ValueChanged);
    Captions6_ = label(this, QStringLiteral("Note Play Velocity:"), kPlaces.velocityCaption, 11);
    LabVol_ = label(this, QStringLiteral("-"), kPlaces.velocityValue, 12, true);
    TimerConn().setMode(MidiTimer::Multiple);
    // The timer belongs to MIDI_Timers and can outlive this window; Qt drops the connection when
    // the window, its receiver, is destroyed.
    connect(&TimerConn(), &MidiTimer::Action, this, &MIDI_IOWindow::TimerConn_Action);

    cbk_ = portList(this, kPlaces.controllerPorts);
    cbi_ = portList(this, kPlaces.inPorts);
    Cbo_ = portList(this, kPlaces.outPorts);
    // The lists would otherwise take letter keys for their own search; eventFilter sends those to
    // the window.
    for (QTreeWidget *list : {cbk_, cbi_, Cbo_})
        list->installEventFilter(this);
    connect(cbk_, &QTreeWidget::itemSelectionChanged, this, &MIDI_IOWindow::cbk_Change);
    connect(cbi_, &QTreeWidget::itemSelectionChanged, this, &MIDI_IOWindow::cbi_Change);
    connect(Cbo_, &QTreeWidget::itemSelectionChanged, this, &MIDI_IOWindow::Cbo_Change);
    // A row can show as chosen without its port being open (a port that came while the list was
    // empty takes the row the list falls back to): a click on it then opens it.
    connect(cbi_, &QTreeWidget::itemClicked, this, [this] {
        // A click on a new row has already raised the selection change by the time it counts as a
        // click, so this test keeps the same port from being opened twice.
        if (!PortOpenAt(cbi_, selectedRow(cbi_)))
            cbi_Change();
    });
    connect(Cbo_, &QTreeWidget::itemClicked, this, [this] {
        if (!PortOpenAt(Cbo_, selectedRow(Cbo_)))
            Cbo_Change();
    });

    MChannel_ = new MChannelClass(this);
    Place(*MChannel_, kPlaces.channel);
    connect(MChannel_, &MChannelClass::Changed, this, &MIDI_IOWindow::MChannel_Changed);
    mSChanCap_ = label(this, QStringLiteral("MIDI Global Channel:"), kPlaces.channelCaption);

    MSButton1_ = viewButton(this, QStringLiteral("MIDI PORT CONNECTIONS"), kPlaces.portsView, 0);
    MSButton2_ = viewButton(this, QStringLiteral("MIDI IN CONTROLLER"), kPlaces.controllerView, 1);
    MSButton3_ = viewButton(this, QStringLiteral("SYSEX BUFFER SIZE"), kPlaces.bufferView, 1);
    connect(MSButton1_, &MSButton::Changed, this, [this] { SetViews(0); });
    connect(MSButton2_, &MSButton::Changed, this, [this] { SetViews(1); });
    connect(MSButton3_, &MSButton::Changed, this, [this] { SetViews(2); });

    ChunkIN_ = new QComboBox(this);
    Place(*ChunkIN_, kPlaces.chunkIn);
    ChunkOUT_ = new QComboBox(this);
    Place(*ChunkOUT_, kPlaces.chunkOut);
    BUFF_Cap_in_ = label(this, QStringLiteral("MIDI IN port:"), kPlaces.chunkInCaption, 11);
    BUFF_Cap_out_ = label(this, QStringLiteral("MIDI OUT port:"), kPlaces.chunkOutCaption, 11);
    MSButBuff_ = viewButton(this, QStringLiteral("DEFAULT VALUES"), kPlaces.defaults, 1);
    connect(MSButBuff_, &MSButton::Changed, this, &MIDI_IOWindow::MSButBuff_Changed);

    ChKbd_LB_ = label(this, QStringLiteral("Activate MIDI Controller port"), kPlaces.controllerCaption);
    ChKbd_ = new msCheckClass(this);
    Place(*ChKbd_, kPlaces.controllerOn);
    connect(ChKbd_, &msCheckClass::Clicked, this, &MIDI_IOWindow::ChKbd_Clicked);

    StatC_ = label(this, QStringLiteral("-"), kPlaces.status, 12, true);
    // This look lasts until the status is first set or the timer first fires: the starting texts
    // do not begin with N, so TimerConn_Action turns them white and stops the timer.
    StatC_->setStyleSheet(QStringLiteral("color: #000080; background: transparent; font-weight: bold;"));
    cbi_LB_ = label(this, QStringLiteral("MIDI IN PORT"), kPlaces.inCaption, 12, true);
    cbo_LB_ = label(this, QStringLiteral("MIDI OUT PORT"), kPlaces.outCaption, 12, true);
    cbk_LB_
        = label(this, QStringLiteral("MIDI IN (Midi Controller) "), kPlaces.controllerPortsCaption, 12, true);

    // The controls' open events, then the window's.
    for (QComboBox *combo : {ChunkIN_, ChunkOUT_})
        for (const char *size : kChunkSizes)
            combo->addItem(QLatin1String(size));
    // Adding the first item to an empty box selects it. Going back to -1 leaves nothing chosen
    // until M_Activate finds the stored size, and ChunkIN_Change ignores -1.
    ChunkIN_->setCurrentIndex(-1);
    ChunkOUT_->setCurrentIndex(-1);
    connect(ChunkIN_, &QComboBox::currentIndexChanged, this, &MIDI_IOWindow::ChunkIN_Change);
    connect(ChunkOUT_, &QComboBox::currentIndexChanged, this, &MIDI_IOWindow::ChunkOUT_Change);
    if (MacModule::MACX)
        StatC_->setText(
            QStringLiteral("Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup"));
    // The editor's menu bar above the window's 619 x 297 contents.
    WindowMenuBar::Give(*this);
    M_Open();
    SetViews(0);
}

MIDI_IOWindow::~MIDI_IOWindow() = default;

// These accessors hand out the timers that MIDI_Timers holds, so closing or deleting the window
// does not end them.
MidiTimer &MIDI_IOWindow::WinMIDITimer() { return MIDI_Timers::WinMIDITimer(); }
MidiTimer &MIDI_IOWindow::TimerNote() { return MIDI_Timers::TimerNote(); }
MidiTimer &MIDI_IOWindow::TimerNT() { return MIDI_Timers::TimerNT(); }
MidiTimer &MIDI_IOWindow::TimerNTO() { return MIDI_Timers::TimerNTO(); }
MidiTimer &MIDI_IOWindow::SpeakTmr() { return MIDI_Timers::SpeakTmr(); }
MidiTimer &MIDI_IOWindow::SearchForIF() { return MIDI_Timers::SearchForIF(); }
MidiTimer &MIDI_IOWindow::TimerConn() { return MIDI_Timers::TimerConn(); }

// --- device lists and views

void MIDI_IOWindow::DisplayDevices()
{
    using namespace MIDI_Module;
    // Only the lists change here: the port watch closes a port that has gone.
    if (MacModule::MACX)
        MIDI_OSX_Module::GetDeviceNamesOSX();
    else
        MIDI_PC_Module::GetDeviceNamesPC();
    for (QTreeWidget *list : {cbk_, cbi_, Cbo_})
        list->clear();
    fill(cbk_, MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    fill(cbi_, MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    fill(Cbo_, MIDIPORT_OUT_COUNT, MIDIPORT_OUT_NAME);

    // Set before the stored rows are selected again: otherwise each selection would run its change
    // handler, which stores the number and opens the port, just because the list was drawn.
    Declaration_Module::GONOT = true;
    selectStored(cbi_, MIDI_IN_NUMBER);
    const int kbdRows = cbk_->topLevelItemCount();
    // The controller port has no fallback to row 0. With three rows and a stored number of 5 the
    // selection is cleared and the box unticked, but the 5 is kept, so the port shows again if a
    // later listing is long enough.
    selectRow(cbk_, kbdRows > 0 && MIDI_KBD_NUMBER < kbdRows ? MIDI_KBD_NUMBER : -1);
    ChKbd_->SetValue(MIDI_KBD_NUMBER >= 0 && MIDI_KBD_NUMBER < kbdRows);
    // MC_Enabled follows the box here, since SetMIDIControlPort decides by that flag whether a
    // chosen row is opened.
    GuiState::MC_Enabled = ChKbd_->mValue;
    selectStored(Cbo_, MIDI_OUT_NUMBER);
    HeldEdits::Resume();
    POLL();
}

bool MIDI_IOWindow::DeviceList_Changed()
{
    MidiBackend *backend = MidiBackend::current();
    // Without a backend there is nothing to compare, so the lists stay as they are.
    if (!backend)
        return false;
    const MidiBackend::Listing &ports = backend->listing();
    // Both counts are capped at MaxPorts, the most rows that fill puts into a list. Only the
    // counts are compared, not the names.
    const qint64 outs = std::min<qint64>(ports.destinations.size(), MIDI_Module::MaxPorts);
    const qint64 ins = std::min<qint64>(ports.sources.size(), MIDI_Module::MaxPorts);
    return outs != MIDI_Module::MIDIPORT_OUT_COUNT || ins != MIDI_Module::MIDIPORT_IN_COUNT;
}

void MIDI_IOWindow::SetMIDIControlPort(qint64 row)
{
    // The port opens only when the controller is enabled and a row is chosen; either one missing
    // closes it. Closing empties the stored port name but keeps MIDI_KBD_NUMBER, so DisplayDevices
    // can still select the row.
    if (GuiState::MC_Enabled && row >= 0) {
        MIDI_Module::MIDI_KBD_NUMBER = row;
        MacModule::MACX ? MIDI_OSX_Module::MIDI_KBD_OSX_ACTIVATE() : MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
    } else if (MacModule::MACX) {
        MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
        MIDI_OSX_Module::currentSourceKBD.clear();
        MIDI_Module::MIDI_KBD_STRING.clear();
    } else {
        MIDI_PC_Module::MIDI_KBD_PC_DEACTIVATE();
        MIDI_Module::MIDI_KBD_STRING.clear();
    }
}

void MIDI_IOWindow::M_Activate()
{
    Declaration_Module::GONOT = true;
    // The slider holds 0 to 127, so the stored volume is clamped for it. If this moves the handle,
    // SliderVol_ValueChanged runs and writes the slider's value back: a stored 200 becomes 127.
    SliderVol_->setValue(int(std::clamp<qint64>(Declaration_Module::MIDIVolume, 0, 127)));
    LabVol_->setText(QString::number(Declaration_Module::MIDIVolume));
    MChannel_->SetChannel(Key_Piano_Module::MIDI_CH);
    HeldEdits::Resume();
    // Sizes are matched as text: a stored 1024 selects index 3. A size that is not among the five
    // leaves the box as it was. A change of index runs the handler, which stores the same number
    // again.
    for (int i = 0; i < 5; ++i) {
        if (ChunkIN_->itemText(i) == QString::number(ObjectModule::Chunk_Size_IN))
            ChunkIN_->setCurrentIndex(i);
        if (ChunkOUT_->itemText(i) == QString::number(ObjectModule::Chunk_Size_OUT))
            ChunkOUT_->setCurrentIndex(i);
    }
    // Comes last and sets GONOT again for its own selections, after the Resume above.
    DisplayDevices();
}

// Shows one of three pages in the same window: 0 the ports, 1 the controller, 2 the buffer sizes.
// It hides the widgets of all three first and then moves and shows those of the chosen one, so the
// page before it need not be known. Another number leaves the three pages hidden. The channel box,
// velocity and status are on no page and stay in sight.
void MIDI_IOWindow::SetViews(qint64 view)
{
    for (QWidget *w : std::initializer_list<QWidget *>{BUFF_Cap_in_, BUFF_Cap_out_, ChunkIN_, ChunkOUT_, MSButBuff_, cbi_,
                                                       Cbo_, cbi_LB_, cbo_LB_, cbk_, cbk_LB_, ChKbd_, ChKbd_LB_})
        w->hide();
    for (MSButton *b : {MSButton1_, MSButton2_, MSButton3_})
        b->move(b->x(), 24);
    StatC_->setGeometry(StatC_->x(), 3, StatC_->width(), 18);
    mSChanCap_->move(27, 200);
    MChannel_->move(152, 200);
    // At this width the two lists of view 0 fit side by side: the first covers 20 to 290, the
    // second 302 to 572, in a window 619 wide.
    for (QWidget *w : std::initializer_list<QWidget *>{cbi_, Cbo_, cbk_})
        w->resize(270, 100);
    for (QWidget *w : std::initializer_list<QWidget *>{cbi_LB_, cbo_LB_, cbk_LB_})
        w->resize(270, 20);

    struct Place { QWidget *control; int left, top; };
    std::initializer_list<Place> places;
    // The three lists need names of their own. An initializer_list only points to its elements, so
    // assigning a braced list straight to places would leave it pointing at elements that are gone
    // by the time of the loop.
    const std::initializer_list<Place> view0 = {{cbi_LB_, 20, 44}, {cbo_LB_, 302, 44}, {cbi_, 20, 70}, {Cbo_, 302, 70}};
    const std::initializer_list<Place> view1 = {{cbk_, 20, 70}, {cbk_LB_, 20, 44}, {ChKbd_, 350, 90}, {ChKbd_LB_, 380, 90}};
    const std::initializer_list<Place> view2 = {{BUFF_Cap_in_, 32, 84}, {BUFF_Cap_out_, 32, 129}, {ChunkIN_, 160, 80},
                                                {ChunkOUT_, 160, 125}, {MSButBuff_, 64, 170}};
    if (view == 0)
        places = view0;
    else if (view == 1)
        places = view1;
    else if (view == 2)
        places = view2;
    for (const Place &p : places) {
        p.control->move(p.left, p.top);
        p.control->show();
    }
}

// --- connection status

void MIDI_IOWindow::SetOffLine()
{
    // Blinking may have left the label hidden at this moment, so it is shown before it gets its
    // new text; SetOnLine does the same.
    StatC_->setVisible(true);
    StatC_->setText(kNotConnected);
    StatC_->setStyleSheet(QStringLiteral("color: #FF5959; background: transparent; font-weight: bold;"));
    // The repeating timer drives both the blinking and the search for new ports; SetOnLine turns
    // it off and so ends both.
    TimerConn().setMode(MidiTimer::Multiple);
}

void MIDI_IOWindow::SetOnLine(const QString &text)
{
    StatC_->setVisible(true);
    StatC_->setText(text);
    StatC_->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent; font-weight: normal;"));
    TimerConn().setMode(MidiTimer::Off);
}

void MIDI_IOWindow::TimerConn_Action()
{
    // "Not Connected" passes this test. Each tick then flips the label, and the lists are read
    // again only when the number of ports differs, so a selection is not disturbed at every tick.
    if (StatC_->text().startsWith(QLatin1Char('N'))) {
        StatC_->setVisible(!StatC_->isVisible());
        if (DeviceList_Changed())
            DisplayDevices();
        return;
    }
    // With another status text there is nothing to wait for: the label is left visible and white,
    // and the timer stops itself.
    StatC_->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent; font-weight: normal;"));
    StatC_->setVisible(true);
    TimerConn().setMode(MidiTimer::Off);
}

// --- handlers

void MIDI_IOWindow::Welcl_Action() { close(); }

void MIDI_IOWindow::SliderVol_ValueChanged()
{
    // Stored as the handle moves; there is no GONOT test here, so a value set by code is stored
    // too.
    Declaration_Module::MIDIVolume = SliderVol_->value();
    LabVol_->setText(QString::number(SliderVol_->value()));
}

bool MIDI_IOWindow::PortOpenAt(const QTreeWidget *list, int row) const
{
    if (row < 0)
        return true;  // nothing to open
    // Off macOS the stored number has to match the row, and an output also needs its open port
    // object. The number alone does not prove that an output is open.
    if (!MacModule::MACX)
        return list == Cbo_ ? MIDI_Module::MIDI_OUT_NUMBER == row && MIDI_PC_Module::MIDI_PC_OUTPUT_OUT
                            : MIDI_Module::MIDI_IN_NUMBER == row;
    using namespace MIDI_OSX_Module;
    // On macOS the row's own endpoint is compared with the one in use, so a row that now stands
    // for another device counts as not open, even at the same number.
    if (list == Cbo_)
        return outport && currentDest == realDestinations.value(row);
    return MIDIOSXPortIN && MIDIOSXPortIN->isConnected() && currentSource == realSources.value(row);
}

void MIDI_IOWindow::cbi_Change()
{
    const int row = selectedRow(cbi_);
    // Leaves when code, not the user, moved the selection, or when the selection was cleared; the
    // stored number then stays.
    if (Declaration_Module::GONOT || row < 0)
        return;
    // The activate calls take no argument, so the number has to be stored before them.
    MIDI_Module::MIDI_IN_NUMBER = row;
    // One port cannot serve as both, so choosing the controller's row as the input unticks the
    // controller's box. Both lists are filled from the same input names, so equal rows mean the
    // same port.
    if (selectedRow(cbk_) == row && ChKbd_->mValue)
        ChKbd_->SetValue(false);
    MacModule::MACX ? MIDI_OSX_Module::MIDI_IN_OSX_ACTIVATE() : MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
    MIDI_Module::POLL();
}

void MIDI_IOWindow::Cbo_Change()
{
    const int row = selectedRow(Cbo_);
    if (Declaration_Module::GONOT || row < 0)
        return;
    // No clash is looked for here, since the outputs come from a list of their own.
    MIDI_Module::MIDI_OUT_NUMBER = row;
    MacModule::MACX ? MIDI_OSX_Module::MIDI_OUT_OSX_ACTIVATE() : MIDI_PC_Module::MIDI_OUT_PC_ACTIVATE();
    MIDI_Module::POLL();
}

void MIDI_IOWindow::cbk_Change()
{
    const int row = selectedRow(cbk_);
    if (Declaration_Module::GONOT || row < 0)
        return;
    if (row == selectedRow(cbi_))  // one port cannot be both
        return;
    SetMIDIControlPort(row);
}

void MIDI_IOWindow::MChannel_Changed(qint64 channel) { Key_Piano_Module::MIDI_CH = channel; }

void MIDI_IOWindow::ChKbd_Clicked()
{
    // The flag must be set first because SetMIDIControlPort reads it. Unticking closes the port,
    // and so does ticking with no row selected, as the row is then -1.
    GuiState::MC_Enabled = ChKbd_->mValue;
    SetMIDIControlPort(selectedRow(cbk_));
}

void MIDI_IOWindow::ChunkIN_Change()
{
    // Index -1 means no size is chosen; its empty text would be stored as 0.
    if (ChunkIN_->currentIndex() >= 0)
        ObjectModule::Chunk_Size_IN = ChunkIN_->currentText().toLongLong();
}

void MIDI_IOWindow::ChunkOUT_Change()
{
    if (ChunkOUT_->currentIndex() >= 0)
        ObjectModule::Chunk_Size_OUT = ChunkOUT_->currentText().toLongLong();
}

void MIDI_IOWindow::MSButBuff_Changed()
{
    // Index 3 is 1024 for both directions.
    ChunkIN_->setCurrentIndex(3);
    ChunkOUT_->setCurrentIndex(3);
    // Selecting the row already selected raises no change: apply it all the same.
    ChunkIN_Change();
    ChunkOUT_Change();
}

// --- window events

bool MIDI_IOWindow::event(QEvent *event)
{
    // Other parts of the editor can change the shared values while this window is in the
    // background, so they are read at each activation and not just at the first show.
    if (event->type() == QEvent::WindowActivate)
        M_Activate();
    return QDialog::event(event);
}

bool MIDI_IOWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A focused port list keeps the keys that walk its rows (and Return, which presses "Done");
    // every other key is the window's, so a note key plays, not picks a port by its first letter.
    if (event->type() == QEvent::KeyPress && (watched == cbk_ || watched == cbi_ || watched == Cbo_)) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            break;
        default:
            // The handler is called directly and true is returned, so the list does not see the
            // key at all. The keys that break out above go on to the list as usual.
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MIDI_IOWindow::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter press "Done"; every other key is handled as in the editor's other windows.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog clicks the default button, which the constructor made "Done". Escape does not
        // come this way, so it goes to the editor's handler instead of closing the dialog here.
        QDialog::keyPressEvent(event);
        return;
    }
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void MIDI_IOWindow::closeEvent(QCloseEvent *event)
{
    // Off macOS the window only hides, keeping its state; on macOS it goes and is made anew.
    if (!MacModule::MACX && !AppView::current().Quitting()) {
        // Ignoring the event stops Qt from closing the window after it has been hidden. During
        // quitting this branch is skipped, so the window closes properly and does not hold up the
        // exit.
        hide();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void MIDI_IOWindow::paintEvent(QPaintEvent *)
{
    // The labels have transparent backgrounds, so this grey is what shows behind their text.
    QPainter(this).fillRect(rect(), QColor(0x41, 0x41, 0x41));
}
