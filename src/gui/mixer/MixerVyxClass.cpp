/*
 * Builds the sixteen-channel mixer page and keeps it showing the channels' programs. Each column
 * stacks a header, a program button, a channel strip and a category label, under a row of command
 * buttons. The constructor makes the children in CreateControls and only then sets them up in
 * Event_Open, which works through the pointers stored by the first. Refreshes arrive by channel:
 * UpChannel reads the channel's edit buffer, while SetPrgChannel looks a program up in the object
 * store and leaves the strip alone.
 */
#include "MixerVyxClass.h"

#include <QPainter>
#include <stdexcept>

#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/MixCatClass.h"
#include "controls/PBarClass.h"
#include "controls/SkinPictures.h"
#include "controls/WidgetPlacement.h"
#include "mixer/ChanButClass.h"
#include "mixer/MixComp.h"
#include "mixer/MixerStrip.h"
#include "mixer/QmsBut.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"

// A channel header: the number of its channel, raised, or pressed while any header is held.
class MixerHeader : public QWidget
{
public:
    // The host is also the Qt parent and deletes the header, so host_ is a plain pointer that owns
    // nothing.
    MixerHeader(MixerVyxClass *host, int index)
        : QWidget(host)
        , host_(host)
        , index_(index)
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        if (host_->Down)
            host_->Paint_Dn(g, index_);
        else
            host_->Paint_UP(g, index_);
    }
    void mousePressEvent(QMouseEvent *) override { host_->ButCH_MouseDown(); }
    // Only the release tells the host which channel was meant; the press is reported without an
    // index.
    void mouseReleaseEvent(QMouseEvent *) override { host_->ButCH_MouseUp(index_); }

private:
    MixerVyxClass *host_;
    int index_;
};

namespace {

// Where the mixer puts its progress bar, beside the command buttons.
constexpr WidgetPlace kProgressPlace { .left = 507, .top = 19, .width = 137, .height = 6 };

struct ToolRow
{
    // index is the button's slot in toolB_, from 2 to 7, the same range that ToolB accepts.
    int index, left;
    const char *caption;
    int command, offset;
};
constexpr ToolRow kToolRows[] = {
    { 2, 19, "Load", 80, 7 },
    { 3, 59, "Save", 81, 7 },
    { 4, 103, "Copy", 82, 6 },
    { 5, 143, "Paste", 83, 6 },
    { 6, 187, "MIDI", 84, 8 },
    { 7, 231, "Init", 85, 10 },
};

Button_Class *pushButton(QWidget *host, int left, const char *caption)
{
    auto *b = new Button_Class(host);
    b->setGeometry(left, 13, 64, 18);
    b->Caption = QString::fromLatin1(caption);
    b->Style = 3;
    b->FontSize = 10;
    b->RC = b->GC = b->BC = 35;
    b->TextColor = QColor(0xE5, 0xE5, 0xE5);
    // The only controls of the mixer that the keyboard reaches, in the order they are made.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

// Where a stored program's name and category come from: the object store, or nothing.
namespace {

QString storedName(qint64 id)
{
    if (!Vyx_Program_Setup_Module::VyxOBJ())
        return {};
    try {
        return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).Name());
    } catch (const std::out_of_range &) {
        // An id the store rejects gives an empty name, so a refresh goes on with a blank caption
        // rather than an exception passing up through it.
        return {};
    }
}

QString categoryName(qint64 category)
{
    // The -1 that storedCategory returns for an unknown program ends here as an empty text, which
    // blanks the label.
    if (category < 0 || category >= Program_Banks_Module::kCategoryNames)
        return {};
    return Program_Banks_Module::CategoryPrg_M[size_t(category)];
}

qint64 storedCategory(qint64 id)
{
    if (!Vyx_Program_Setup_Module::VyxOBJ())
        return -1;
    try {
        return Vyx_Program_Setup_Module::VyxOBJ()->Program(int(id)).CatM();
    } catch (const std::out_of_range &) {
        return -1;
    }
}

}  // namespace

MixerVyxClass::MixerVyxClass(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Mix"));
    setFocusPolicy(Qt::NoFocus);
    // Its paint fills all of it, so the window under it need not paint there first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    CreateControls();
    Event_Open();
}

void MixerVyxClass::CreateControls()
{
    for (int i = 0; i < 16; ++i) {
        const int left = ColumnLeft(i);
        // The widgets made here have the mixer as parent, so Qt deletes them with it and the
        // arrays hold plain pointers.
        butCH_[size_t(i)] = new MixerHeader(this, i);
        // One pixel left of the column and 59 x 15 in size, the area that Paint_UP and Paint_Dn
        // fill; a change of size has to be made in all three.
        butCH_[size_t(i)]->setGeometry(left - 1, 46, 59, 15);
        auto *button = new ChanButClass(this);
        button->setGeometry(left, 62, 58, 44);
        // The signal carries no channel, so the lambda keeps its own copy of i; a capture by
        // reference would outlive the loop variable.
        connect(button, &ChanButClass::showPRBanks, this, [this, i] { ChanBut_showPRBanks(i); });
        connect(button, &ChanButClass::showEdit, this, [this, i] { ChanBut_showEdit(i); });
        chanBut_[size_t(i)] = button;
        auto *strip = new MixComp(this);
        strip->setGeometry(left, 109, MixerStrip::kStripWidth, MixerStrip::kStripHeight);
        chnV_[size_t(i)] = strip;
        mixCat_[size_t(i)] = new MixCatClass(this);
        mixCat_[size_t(i)]->setGeometry(left, 657, 58, 17);
    }
    for (const ToolRow &r : kToolRows) {
        auto *b = new QmsBut(this);
        b->setGeometry(r.left, 15, 36, 14);
        connect(b, &QmsBut::QmsButAct, this, &MixerVyxClass::ToolB_QmsButAct);
        toolB_[size_t(r.index)] = b;
    }
    butFX_ = pushButton(this, 297, "EFFECT");
    butEQ_ = pushButton(this, 363, "EQ+COMP");
    butCN_ = pushButton(this, 429, "CONTROLS");
    connect(butFX_, &Button_Class::Click, this, &MixerVyxClass::CommandMenuEffect);
    connect(butEQ_, &Button_Class::Click, this, &MixerVyxClass::CommandMenuEQC);
    connect(butCN_, &Button_Class::Click, this, &MixerVyxClass::ButCN_Click);
    pbAR_ = new PBarClass(this);
    Place(*pbAR_, kProgressPlace);
    pbAR_->VAlue = 0;
    pbAR_->Multip = 6;
    pbAR_->Forecolor = QColor(0x00, 0xE1, 0xE1);
    pbAR_->BAckColor = QColor(0x00, 0x80, 0xC0);
}

void MixerVyxClass::Event_Open()
{
    for (int i = 0; i < 16; ++i) {
        // A strip starts out on channel 0. Without this call all sixteen would show and change the
        // first channel.
        chnV_[size_t(i)]->SetChannel(i);
        chanBut_[size_t(i)]->ChanNo = i;
        chanBut_[size_t(i)]->InitializeMe(
            QString(), QStringLiteral("Arial"), 11, QColor(0xDD, 0xF8, 0xF8), false, 0);
    }
    for (const ToolRow &r : kToolRows) {
        QmsBut *b = toolB_[size_t(r.index)];
        b->Initialize(QString::fromLatin1(r.caption), r.command, QColor(70, 70, 70), QColor(32, 32, 32),
            QColor(255, 194, 0), QColor(115, 115, 115), Qt::black, 0);
        b->SetJustific(36, 11);
        b->leftOffset = r.offset;
    }
}

MixComp *MixerVyxClass::ChnV(int channel) const
{
    // A channel outside 0 to 15 gives null, and xMIX_Parameter relies on that to drop such a
    // request.
    return channel >= 0 && channel < 16 ? chnV_[size_t(channel)] : nullptr;
}

ChanButClass *MixerVyxClass::ChanBut(int channel) const
{
    return channel >= 0 && channel < 16 ? chanBut_[size_t(channel)] : nullptr;
}

QWidget *MixerVyxClass::ButCH(int channel) const
{
    return channel >= 0 && channel < 16 ? butCH_[size_t(channel)] : nullptr;
}

MixCatClass *MixerVyxClass::MixCat(int channel) const
{
    return channel >= 0 && channel < 16 ? mixCat_[size_t(channel)] : nullptr;
}

QmsBut *MixerVyxClass::ToolB(int index) const
{
    return index >= 2 && index <= 7 ? toolB_[size_t(index)] : nullptr;
}

// --- refresh

void MixerVyxClass::xMIX_Parameter(qint64 channel, qint64 parameter, qint64 value, bool send)
{
    MixComp *strip = ChnV(int(channel));
    if (!strip)
        return;
    // Without send the value is only shown on the strip: the pages, the buffer and the instrument
    // keep what they hold.
    if (send)
        strip->SendParameter(int(parameter), value);
    else
        strip->ShowUnsent(int(parameter), value);
    // Both branches end in a repaint request; Qt merges it with one already pending, so the repeat
    // costs little.
    strip->update();
}

void MixerVyxClass::UpChannel(qint64 channel)
{
    if (channel < 0 || channel > 15)
        return;
    // The bar follows a run over the channels in ascending order: channel 0 sets it to 1, channel
    // 14 to 15, and channel 15 resets it, so a run has to end with 15.
    if (channel < 15)
        pbAR_->SetValue(channel + 1);
    else
        pbAR_->Reset();
    const VyxProgClass &buffer = Program_Banks_Module::EditBuffer(int(channel));
    // The number is the channel's current program, but the name comes from the edit buffer, so a
    // name changed there shows even if the stored program has another.
    chanBut_[size_t(channel)]->SetCaptions(
        Declaration_Module::CUR_Prg[size_t(channel)], QString::fromLatin1(buffer.ProgramName()));
    mixCat_[size_t(channel)]->SetCatCap(categoryName(buffer.ProgramCatM));
    Declaration_Module::Qrn_MODE[size_t(channel)] = buffer.Qrnon;
    // Values put on the strip unsent are dropped before the refresh, since ShownValue would
    // otherwise still prefer them to the buffer's.
    chnV_[size_t(channel)]->ShowBuffer();
    chnV_[size_t(channel)]->Refresh();
    chnV_[size_t(channel)]->update();
}

void MixerVyxClass::SetPrgChannel(qint64 channel, qint64 id)
{
    if (channel < 0 || channel > 15)
        return;
    // The id is shown as given even when the store does not know it; the name and category are
    // then blank. CUR_Prg is not changed.
    chanBut_[size_t(channel)]->SetCaptions(id, storedName(id));
    mixCat_[size_t(channel)]->SetCatCap(categoryName(storedCategory(id)));
}

void MixerVyxClass::UpdateVolp()
{
    // Rereads the names and categories of the current programs from the store; edit buffers and
    // strips are not touched.
    for (int i = 0; i < 16; ++i)
        SetPrgChannel(i, Declaration_Module::CUR_Prg[size_t(i)]);
}

// --- painting

void MixerVyxClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    g.drawImage(620, 10, SkinPictures::Get(QStringLiteral("halvlogoM")));
    g.setPen(QColor(0x5B, 0x5B, 0x5B));
    // Four line lengths repeat across the columns. Columns 0, 4, 8 and 12 run from 65 down to 122,
    // while columns 3, 7, 11 and 15 go from 123 to 122, a mark of two pixels.
    static constexpr int kStart[] = { 65, 83, 101, 123 };
    for (int i = 0; i < 16; ++i)
        g.drawLine(ColumnLeft(i), kStart[i % 4], ColumnLeft(i), 122);
    g.setPen(QColor(0x77, 0x77, 0x77));
    g.setBrush(Qt::NoBrush);
    // Corners 8 wide and 8 high: a radius of 4. An outline of one pixel covers one pixel more
    // than the rectangle it is given, so the frames of 270 x 30 and 214 x 30 are drawn from these.
    g.drawRoundedRect(8, 7, 269, 29, 4, 4);
    g.drawRoundedRect(288, 7, 213, 29, 4, 4);
}

// Draws in the header's own coordinates. Black at the right and bottom with grey at the top and
// left makes it look raised.
void MixerVyxClass::Paint_UP(QPainter &g, int n) const
{
    g.fillRect(0, 0, 59, 15, QColor(0x24, 0x24, 0x24));
    g.setPen(Qt::black);
    g.drawLine(1, 13, 57, 13);
    g.drawLine(57, 1, 57, 13);
    g.setPen(QColor(0x5B, 0x5B, 0x5B));
    g.drawLine(1, 0, 59, 0);
    g.drawLine(0, 0, 0, 14);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(QColor(0xF0, 0xF0, 0xF0));
    // n counts from 0 and the caption from 1: n = 8 draws "9." at 26, n = 9 draws "10." three
    // pixels further left to make room for the second digit.
    g.drawText(n < 9 ? 26 : 23, 11, QString::number(n + 1) + QLatin1Char('.'));
}

// The same face with the two edge colours exchanged, which makes it look sunken. The caption moves
// one pixel right and one up from its raised place, so a change to either method's layout needs
// its match in the other.
void MixerVyxClass::Paint_Dn(QPainter &g, int n) const
{
    g.fillRect(0, 0, 59, 15, QColor(0x24, 0x24, 0x24));
    g.setPen(QColor(0x5B, 0x5B, 0x5B));
    g.drawLine(1, 13, 57, 13);
    g.drawLine(57, 1, 57, 13);
    g.setPen(Qt::black);
    g.drawLine(1, 0, 59, 0);
    g.drawLine(0, 0, 0, 14);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(n < 9 ? 27 : 24, 10, QString::number(n + 1) + QLatin1Char('.'));
}
