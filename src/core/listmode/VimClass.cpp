#include "VimClass.h"

#include "ListBox.h"
#include "ListCatalogues.h"
#include "ParameterDispatch.h"
#include "Speech_Module.h"
#include "VimHandlers.h"
#include "app/Declaration_Module.h"
#include "app/ViewRegistry.h"
#include "model/Program_Banks_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"

using namespace ListCatalogues;

namespace {

VimHandlers::Editor *editor(const char *what)
{
    return ViewRegistry::Require<VimHandlers::Editor>(what);
}

VimHandlers::PageView *pages(const char *what)
{
    return ViewRegistry::Require<VimHandlers::PageView>(what);
}

VimHandlers::CommandView *commands(const char *what)
{
    return ViewRegistry::Require<VimHandlers::CommandView>(what);
}

constexpr int kLayerSlots = 33;
constexpr int kZoneSlots = 17;
constexpr int kContentRows = 4;  // name row and three groups before the layer or zone slots
constexpr int kBanks = 16;
constexpr int kCategories = 21;
const QString kEditProgram = QStringLiteral("Edit Program");
const QString kEditSetup = QStringLiteral("Edit Setup");

bool is(const QString &text, const char *word)
{
    return SameText(text, QLatin1String(word));
}

bool isAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *w : words)
        if (is(text, w))
            return true;
    return false;
}

// The parameter groups a row may open, family by family.
const Group *findParameterGroup(const QString &text)
{
    for (auto groups : { ProgramCommonGroups(), LayerGroups(), SetupCommonGroups(), ZoneGroups(),
             ZoneControlGroups(), ZoneSliderGroups(), ZoneSwitchGroups(), ProgramSwitchGroups(),
             EQBands(false), EQBands(true), CompressorGroups(false), CompressorGroups(true) })
        if (const Group *g = FindGroup(groups, text))
            return g;
    return nullptr;
}

// The asks for fresh master data; the next message then carries its full address.
void askMasterMidi()
{
    DumpReq_Module::ASK_MASTER_MIDI();
    NRPN_Module::NRPN_1 = 0;
}

void askMasterFx()
{
    DumpReq_Module::ASK_MASTER_FX();
    NRPN_Module::NRPN_1 = 0;
}

void askSetupFx()
{
    DumpReq_Module::ASK_SETUP_FX(0);
    NRPN_Module::NRPN_1 = 0;
}

}  // namespace

QStringList VimClass::A_Start()
{
    return { "Program Mode", "Setup Mode", "Midi Config", "Master Config", "Effect Config",
        "EQ + Compressor" };
}

QStringList VimClass::PRG_PROGRAMCOM()
{
    QStringList rows { QString(), "Program Common", "Program FX", "Program Controls" };
    const int channel = Declaration_Module::CUR_CHANNEL;
    if (channel >= 0 && channel < Program_Banks_Module::kChannels && Program_Banks_Module::VyxEDIT[channel])
        rows[0] = QString::fromLatin1(Program_Banks_Module::VyxEDIT[channel]->ProgramName());
    for (int i = 0; i < kLayerSlots; ++i)
        rows.append(QString());
    return rows;
}

QStringList VimClass::PRG_PROGRAMQrn()
{
    QStringList rows;
    for (const OrganGroup &g : OrganGroups())
        rows.append(QLatin1String(g.row));
    return rows;
}

QStringList VimClass::STP_SETUP()
{
    QString name;
    if (Program_Banks_Module::VyxSET)
        name = QString::fromLatin1(Program_Banks_Module::VyxSET->SetupName());
    QStringList rows { QStringLiteral("%1  ").arg(Declaration_Module::CUR_SetNo, 4, 10, QLatin1Char('0'))
            + name,
        "Setup Common", "Setup FX", "Setup EQ and Compressor" };
    for (int i = 0; i < kZoneSlots; ++i)
        rows.append(QString());
    return rows;
}

QStringList VimClass::PRG_CHANNEL_SEL(int channel) const
{
    return { ChanName.at(channel), QStringLiteral("Select Program") };
}

QStringList VimClass::BY_MAKESEARCH(const QString &way)
{
    QStringList rows;
    if (is(way, "By Program Bank"))
        for (int i = 0; i < kBanks; ++i)
            rows.append(Program_Banks_Module::BankNameLG(i));
    else
        for (int i = 0; i < kCategories; ++i)
            rows.append(Program_Banks_Module::CategoryPrg_M[i]);
    return rows;
}

void VimClass::Z_FILLLIST(int level, const QStringList &rows, const QString &title, Kind kind)
{
    if (level < 0 || level >= kLevels || !LBOX[level])
        return;
    ListBox *box = LBOX[level];
    box->Fill(rows);
    box->EditType = title;
    box->SetVisible(true);
    kinds[level] = kind;
}

void VimClass::Z_FILLPAR(const QStringList &rows, const QString &title)
{
    if (!PARBOX)
        return;
    PARBOX->Fill(rows);
    PARBOX->EditType = title;
    PARBOX->SetVisible(true);
}

void VimClass::ResetBoxes(int level)
{
    if (PARBOX)
        PARBOX->SetVisible(false);
    for (ShownControl *control : { static_cast<ShownControl *>(SearchBox),
             static_cast<ShownControl *>(ValueBoxL), static_cast<ShownControl *>(ValueBoxC), DispPar })
        if (control)
            control->SetVisible(false);
    for (int i = level + 1; i < kLevels; ++i) {
        if (!LBOX[i])
            continue;
        LBOX[i]->SetVisible(false);
        LBOX[i]->Mode.clear();
        LBOX[i]->Fill({});
        kinds[i] = Kind::Plain;
    }
}

int VimClass::marked(const QString &mode) const
{
    for (int i = 0; i < kLevels; ++i)
        if (LBOX[i] && LBOX[i]->Mode.compare(mode, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int VimClass::FindMode(const QString &title)
{
    int found = -1;
    for (int i = 0; i < kLevels; ++i) {
        const bool shown = LBOX[i] && LBOX[i]->IsVisible();
        LBOXvalue[i] = shown ? LBOX[i]->Selected() : -1;
        if (shown && found < 0 && LBOX[i]->EditType.compare(title, Qt::CaseInsensitive) == 0)
            found = i;
    }
    if (PARBOX && PARBOX->IsVisible())
        ParBoxValue = PARBOX->Selected();
    return found;
}

void VimClass::selectQuietly(ListBox *box, int row)
{
    box->Blocked = true;
    box->Select(-1);
    box->Select(row);
    box->Blocked = false;
}

void VimClass::jumpToContent(const QString &mode, const QString &content)
{
    int m = FindMode(mode);
    if (m < 0) {
        CHANGE_MODE(mode);
        m = FindMode(mode);
    }
    if (m < 0 || m + 1 >= kLevels || !LBOX[m + 1])
        return;
    Z_TREE(m, content);
    SetListIndex = true;
    // The name row is selected without a word; the focus speaks it once.
    selectQuietly(LBOX[m + 1], 0);
    LBOX[m + 1]->Focus();
}

void VimClass::CHANGE_TO_PROGRAM_COMMON()
{
    jumpToContent(QStringLiteral("Program Mode"), kEditProgram);
}

void VimClass::CHANGE_TO_SETUP_COMMON()
{
    jumpToContent(QStringLiteral("Setup Mode"), kEditSetup);
}

void VimClass::CHANGE_ZONE(int by)
{
    const int zones = Program_Banks_Module::VyxSET ? int(Program_Banks_Module::VyxSET->NoOfZones) : 0;
    const int z = Declaration_Module::CUR_Zone + by;
    if (z < 0 || z > zones - 1)
        return;
    const int d = FindMode(kEditSetup);
    const int b = FindMode(QStringLiteral("Edit Zone"));
    if (d < 0 || b < 0)
        return;
    step(z, "Zone ", d, b);
}

void VimClass::CHANGE_LAYER(int by)
{
    const int channel = Declaration_Module::CUR_CHANNEL;
    const auto &edit = Program_Banks_Module::VyxEDIT[size_t(channel)];
    const int layers = edit ? int(edit->ProgramLayerNo) : 0;
    const int l = Declaration_Module::CUR_LAYER + by;
    if (l < 0 || l > layers - 1)
        return;
    const int d = FindMode(kEditProgram);
    const int e = FindMode(QStringLiteral("Edit Layer"));
    const int f = FindMode(QStringLiteral("Layer Info"));
    if (d < 0 || (e < 0 && f < 0))
        return;
    step(l, "Layer ", d, d + 1);
}

void VimClass::step(int index, const char *word, int d, int replayFrom)
{
    selectQuietly(LBOX[d], index + kContentRows);
    Z_TREE(d, QLatin1String(word) + QString::number(index + 1));
    // The path that was open below is chosen again, row by row, each choice spoken and passed on.
    int last = -1;
    for (int i = replayFrom; i < kLevels; ++i) {
        if (LBOXvalue[i] < 0 || !LBOX[i])
            continue;
        LBOX[i]->Select(-1);
        LBOX[i]->Select(LBOXvalue[i]);
        last = i;
    }
    if (ParBoxValue >= 0 && PARBOX) {
        PARBOX->Select(-1);
        PARBOX->Select(ParBoxValue);
        PARBOX->Focus();
    } else if (last >= 0) {
        LBOX[last]->Focus();
    }
}

void VimClass::CHANGE_MODE(const QString &mode)
{
    ResetBoxes(0);
    Z_TREE(0, mode);
    if (LBOX[1])
        LBOX[1]->Focus();
}

void VimClass::Z_TREE(int level, const QString &text)
{
    SetListIndex = false;
    if (!byRole(level, text))
        table(level, text);
    statusLine();
}

bool VimClass::byRole(int level, const QString &text)
{
    if (level <= 0 || level >= kLevels || !LBOX[level])
        return false;
    const int row = LBOX[level]->Selected();
    if (row < 0)
        return false;
    switch (kinds[level]) {
    case Kind::Plain:
        return false;
    case Kind::Channels:
        Z_FILLLIST(level + 1, PRG_CHANNEL_SEL(row), text);
        if (VimHandlers::Editor *e = editor("list mode: select channel"))
            e->SelectChannel(row);
        return true;
    case Kind::ProgramContent:
    case Kind::SetupContent: {
        // Row 0 is the program's or setup's name and the slots hold names too: only the three
        // group rows are offered as such.
        if (row >= 1 && row < kContentRows)
            return false;
        if (row < kContentRows || text.isEmpty())
            return true;
        if (kinds[level] == Kind::ProgramContent) {
            Z_FILLLIST(level + 1, { "Layer Info", "Edit Layer" }, text);
            if (VimHandlers::PageView *p = pages("list mode: change layer"))
                p->ChangeLayer(row - kContentRows);
        } else {
            Z_FILLLIST(level + 1, { "Edit Zone", kEditProgram }, text);
            if (VimHandlers::PageView *p = pages("list mode: change zone"))
                p->ChangeZone(row - kContentRows);
        }
        return true;
    }
    case Kind::OrganGroups:
        if (row < static_cast<int>(OrganGroups().size())) {
            const OrganGroup &g = OrganGroups()[row];
            xCOMMAND = QLatin1String(g.title);
            Z_FILLPAR(Names(g.names), text);
        }
        return true;
    case Kind::Banks:
        prepareSearch(row, QStringLiteral("By Program Bank"));
        return true;
    case Kind::Categories:
        prepareSearch(row, QStringLiteral("By Category"));
        return true;
    }
    return false;
}

void VimClass::fillContent(int level, const QString &text, bool program)
{
    const int next = level + 1;
    if (program) {
        const int channel = Declaration_Module::CUR_CHANNEL;
        if (channel >= 0 && channel < 16 && Declaration_Module::Qrn_MODE[channel]) {
            // An organ program has no layer rows: its content is the organ group list.
            Z_FILLLIST(next, PRG_PROGRAMQrn(), text, Kind::OrganGroups);
        } else {
            Z_FILLLIST(next, PRG_PROGRAMCOM(), text, Kind::ProgramContent);
            if (next < kLevels && LBOX[next])
                LBOX[next]->Mode = kEditProgram;
        }
        if (VimHandlers::Editor *e = editor("list mode: program edit"))
            e->ProgramEdit();
        if (VimHandlers::CommandView *c = commands("list mode: program editing"))
            c->EditProgram();
        return;
    }
    Z_FILLLIST(next, STP_SETUP(), text, Kind::SetupContent);
    if (next < kLevels && LBOX[next])
        LBOX[next]->Mode = kEditSetup;
    if (VimHandlers::PageView *p = pages("list mode: setup controls"))
        p->InitializeSetupControls();
    if (VimHandlers::Editor *e = editor("list mode: setup edit"))
        e->SetupEdit();
}

bool VimClass::table(int level, const QString &text)
{
    const int next = level + 1;
    auto list = [&](const QStringList &rows, Kind kind = Kind::Plain) { Z_FILLLIST(next, rows, text, kind); };
    auto params = [&](const QStringList &rows, const char *title) {
        xCOMMAND = QLatin1String(title);
        Z_FILLPAR(rows, text);
    };

    // The editor changes mode first (it may ask to save what was edited); the level is filled
    // only after that.
    if (is(text, "Program Mode")) {
        if (VimHandlers::Editor *e = editor("list mode: change mode"))
            e->ChangeMode(0);
        list({ "Select Channel", "Select Program", kEditProgram });
    } else if (is(text, "Setup Mode")) {
        if (VimHandlers::Editor *e = editor("list mode: change mode"))
            e->ChangeMode(1);
        list({ "Select Setup", kEditSetup });
    } else if (is(text, "Midi Config")) {
        list({ "MIDI Receive", "MIDI Transmit" });
        askMasterMidi();
    } else if (is(text, "Master Config")) {
        params(Names(MasterTable), "Edit Master Table Parameter");
        askMasterMidi();
    } else if (is(text, "Effect Config")) {
        list(EffectGroupRows(QStringLiteral("Master ")));
        askMasterFx();
    } else if (is(text, "EQ + Compressor")) {
        list({ "Master EQ", "Master Compressor" });
        askMasterFx();
    } else if (is(text, "Select Channel")) {
        QStringList rows;
        for (int n = 1; n <= 16; ++n)
            rows.append(QStringLiteral("Channel %1 ").arg(n));
        list(rows, Kind::Channels);
    } else if (is(text, "Select Program")) {
        list({ "By Program Name Search", "By Program Number", "By Program Bank", "By Category" });
    } else if (is(text, "Select Setup")) {
        list({ "By Setup Name Search", "By Setup Number" });
    } else if (isAny(text,
                   { "Write Program", "Write Setup", "Write Master Table", "Write Master MIDI",
                       "Program Menu", "Setup Menu", "Program Info" })) {
        if (VimHandlers::CommandView *c = commands("list mode: command"))
            c->Command(text, -1);
    } else if (is(text, "Layer Menu")) {
        if (VimHandlers::CommandView *c = commands("list mode: command"))
            c->Command(text, Declaration_Module::CUR_LAYER);
    } else if (is(text, "Zone Menu")) {
        if (VimHandlers::CommandView *c = commands("list mode: command"))
            c->Command(text, Declaration_Module::CUR_Zone);
    } else if (is(text, "MIDI Receive")) {
        params(Names(MidiReceive), "Edit MIDI Receive Parameter");
    } else if (is(text, "MIDI Transmit")) {
        params(Names(MidiTransmit), "Edit MIDI Transmit Parameter");
    } else if (const auto master = EffectGroup(QStringLiteral("Master "), text)) {
        xCOMMAND = master->title;
        Z_FILLPAR(master->rows, text);
    } else if (const auto setup = EffectGroup(QStringLiteral("Setup "), text)) {
        xCOMMAND = setup->title;
        Z_FILLPAR(setup->rows, text);
    } else if (is(text, "Master EQ")) {
        list(Rows(EQBands(false)));
    } else if (is(text, "Master Compressor")) {
        list(Rows(CompressorGroups(false)));
    } else if (is(text, "Edit Program")) {
        fillContent(level, text, true);
    } else if (is(text, "Layer Info")) {
        // A layer without lines leaves the level below as it was.
        if (VimHandlers::CommandView *c = commands("list mode: layer info"))
            if (const std::optional<QStringList> lines = c->LayerInfo(Declaration_Module::CUR_LAYER))
                list(*lines);
    } else if (is(text, "Edit Layer")) {
        list(Rows(LayerGroups()));
    } else if (is(text, "Edit Setup")) {
        fillContent(level, text, false);
    } else if (is(text, "Setup Common")) {
        list(Rows(SetupCommonGroups().first(3)));
    } else if (is(text, "Setup FX")) {
        list(EffectGroupRows(QStringLiteral("Setup ")));
        askSetupFx();
    } else if (is(text, "Setup EQ and Compressor")) {
        list({ "Setup EQ and Compressor Mode", "Setup EQ", "Setup Compressor" });
    } else if (is(text, "Setup EQ")) {
        list(Rows(EQBands(true)));
    } else if (is(text, "Setup Compressor")) {
        list(Rows(CompressorGroups(true)));
    } else if (is(text, "Edit Zone")) {
        list({ "Channel / Program", "Arp Zone", "Zone Controls", "Zone Sliders", "Zone Switches",
            "Program Switches", "Zone Riff" });
    } else if (is(text, "Zone Controls")) {
        list(Rows(ZoneControlGroups()));
    } else if (is(text, "Zone Sliders")) {
        list(Rows(ZoneSliderGroups()));
    } else if (is(text, "Zone Switches")) {
        list(Rows(ZoneSwitchGroups()));
    } else if (is(text, "Program Switches")) {
        list(Rows(ProgramSwitchGroups()));
    } else if (const Group *g = findParameterGroup(text)) {
        params(Names(g->names), g->title);
    } else if (is(text, "By Program Bank")) {
        list(BY_MAKESEARCH(text), Kind::Banks);
    } else if (is(text, "By Category")) {
        list(BY_MAKESEARCH(text), Kind::Categories);
    } else if (isAny(text,
                   { "By Program Name Search", "By Program Number", "By Setup Name Search",
                       "By Setup Number" })) {
        prepareSearch(-1, text);
    } else {
        return false;
    }
    return true;
}

void VimClass::statusLine()
{
    QString line = LBOX[0] ? LBOX[0]->Mode : QString();
    for (int i = 1; i < kLevels; ++i)
        if (LBOX[i] && LBOX[i]->IsVisible())
            line += QStringLiteral(" :  ") + LBOX[i]->EditType;
    if (PARBOX && PARBOX->IsVisible())
        line += QStringLiteral(" :  ") + PARBOX->EditType;
    if (StatV)
        StatV->SetText(line);
}

void VimClass::ADD_LAYERS(int channel, const QString &programName, const QStringList &layerNames)
{
    // Only the program being edited has its rows on show; another channel's summary waits for its turn.
    if (channel != Declaration_Module::CUR_CHANNEL)
        return;
    rebuildContent(
        kEditProgram, PRG_PROGRAMCOM(), Kind::ProgramContent, programName, "Layer", layerNames, kLayerSlots);
}

void VimClass::ADD_ZONES(const QString &setupName, const QStringList &zoneNames)
{
    rebuildContent(kEditSetup, STP_SETUP(), Kind::SetupContent, setupName, "Zone", zoneNames, kZoneSlots - 1);
}

void VimClass::rebuildContent(const QString &mode, const QStringList &rows, Kind kind, const QString &name,
    const char *word, const QStringList &names, int room)
{
    const int level = marked(mode);
    if (level < 0)
        return;
    ListBox *box = LBOX[level];
    Z_FILLLIST(level, rows, box->EditType, kind);
    box->Mode = mode;
    if (!name.isEmpty())
        box->SetRow(0, name);
    for (int j = 0; j < names.size() && j < room; ++j)
        box->SetRow(
            j + kContentRows, QStringLiteral("%1 %2 ").arg(QLatin1String(word)).arg(j + 1) + names[j]);
    if (SetListIndex) {
        box->Select(0);
        box->Focus();
    }
}

void VimClass::setMarkedRows(const QString &mode, int row, const QString &text)
{
    // A row beyond the list names no layer or zone slot; the other rows stay as they are.
    for (ListBox *box : LBOX)
        if (box && box->Mode.compare(mode, Qt::CaseInsensitive) == 0 && row >= 0 && row < box->Rows().size())
            box->SetRow(row, text);
}

void VimClass::ADD_upLAYER(const QString &name, int index)
{
    setMarkedRows(kEditProgram, index + kContentRows, QStringLiteral("Layer %1 ").arg(index + 1) + name);
}

void VimClass::ADD_upZONE(const QString &name, int index)
{
    setMarkedRows(kEditSetup, index + kContentRows, QStringLiteral("Zone %1 ").arg(index + 1) + name);
}

bool VimClass::ShowsContent(const QString &mode) const
{
    const int level = marked(mode);
    return level >= 0 && LBOX[level]->IsVisible();
}

void VimClass::ADD_upPROGRAMname()
{
    setMarkedRows(kEditProgram, 0, PRG_PROGRAMCOM().at(0));
}

void VimClass::ADD_upSETUPname()
{
    setMarkedRows(kEditSetup, 0, STP_SETUP().at(0));
}

qint64 VimClass::Z_PAR(const QString &name)
{
    EditType.clear();
    if (name.isEmpty())
        return -1;
    const auto r = ParameterDispatch::Dispatch(xCOMMAND, name);
    EditType = r.mode;
    if (StatL)
        StatL->SetText(ParameterDispatch::StatusLine(name, r.number));
    return r.number;
}

void VimClass::prepareSearch(qint64 index, const QString &way)
{
    // Without the window there is no box to list into.
    if (SearchBox)
        SearchBox->PREPARESEARCH(index, way);
}

void VimClass::DSPL_STPPAR(const QString &, qint64, qint64, qint64) { }

void VimClass::PARAM_DISPLAY(const QString &name)
{
    const qint64 number = Z_PAR(name);
    if (number < 0)
        return;
    if (isAny(EditType, { "PRG", "LAY", "Qrn" })) {
        VCH = Declaration_Module::CUR_CHANNEL;
        VLR = Declaration_Module::CUR_LAYER;
    } else if (isAny(EditType, { "ZON", "STP" })) {
        VCH = 0;
        VLR = Declaration_Module::CUR_Zone;
    }
    DSPL_STPPAR(EditType, number, VCH, VLR);
    VimHandlers::PageView *p = pages("list mode: display");
    const QString shown = p ? p->Display(EditType, number, VCH, VLR) : QString();
    if (!shown.isEmpty())
        Speech_Module::Talk(shown.toLatin1());
}
