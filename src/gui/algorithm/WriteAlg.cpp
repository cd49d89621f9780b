#include "WriteAlg.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "AlgGridClass.h"
#include "AlgSmControl.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/ShadedFace.h"
#include "controls/SingleWindows.h"
#include "controls/VyxLoadCont.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "midi/MIDI_Module.h"
#include "model/Loader_declar.h"
#include "model/MIDI_codec_Module.h"
#include "model/ObjAlgClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "objects/Write_Module.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"

namespace {

constexpr qint64 kStoredAlgorithm = 201;

QPushButton *pushButton(QPushButton *b, QRect geometry)
{
    b->setGeometry(geometry);
    b->setFont(ShadedFace::DefaultFont(12));
    return b;
}

// A button that takes the focus, yet no key presses it: Return, Enter and Space go on to the
// dialog, which plays them on the computer-keyboard piano.
class KeylessButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
    void keyReleaseEvent(QKeyEvent *event) override { event->ignore(); }
};

QLabel *label(QWidget *parent, const QString &text, QRect geometry, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    QFont f(QStringLiteral("System"));
    f.setPixelSize(12);
    f.setBold(bold);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #000000;"));
    return l;
}

QString idText(qint64 id)
{
    return QStringLiteral("ID# %1").arg(id);
}

// clang-format off
// Where the dialog puts its widgets.
struct WriteAlgorithmPlaces
{
    WidgetPlace grid, write, cancel, destinationCaption, destinationId, picture;
};
constexpr WriteAlgorithmPlaces kPlaces{
    .grid =               {.left = 11, .top = 6, .width = 185, .height = 150},
    .write =              {.left = 313, .top = 127, .width = 70, .height = 20},
    .cancel =             {.left = 230, .top = 127, .width = 70, .height = 20},
    .destinationCaption = {.left = 230, .top = 91, .width = 70, .height = 18},
    .destinationId =      {.left = 304, .top = 91, .width = 79, .height = 20},
    .picture =            {.left = 242, .top = 49, .width = 127, .height = 30},
};
// clang-format on

}  // namespace

WriteAlgDialog &WriteAlg()
{
    return SingleWindow<WriteAlgDialog>();
}

WriteAlgDialog::WriteAlgDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WriteAlg"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Write Algorithm to the Vyx"));
    setFixedSize(410, 166);

    grid_ = new AlgGridClass(this);
    Place(*grid_, kPlaces.grid);
    // Rows 1-2560 are algorithms 1-2560: the IDs the editor keeps.
    grid_->SetStoreLook(Loader_declar::OBJrange_alg);
    grid_->ColorForeCatS = QColor(0, 0, 0);
    grid_->ColorForeCatM = QColor(0, 0, 0);

    // Drawn as the default button, yet no key presses it, focused or not: Return, Enter and Space
    // belong to the computer-keyboard piano here, and a key meant for a note must never overwrite
    // a stored algorithm. Only a click on Write stores.
    write_ = pushButton(new KeylessButton(QStringLiteral("Write"), this), RectOf(kPlaces.write));
    write_->setDefault(true);
    cancel_ = pushButton(new QPushButton(QStringLiteral("Cancel"), this), RectOf(kPlaces.cancel));
    destCap_ = label(this, QStringLiteral("Save alg as:"), RectOf(kPlaces.destinationCaption), false);
    destId_ = label(this, idText(1), RectOf(kPlaces.destinationId), true);
    pic_ = new QLabel(this);
    Place(*pic_, kPlaces.picture);
    pic_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pic_->setFocusPolicy(Qt::NoFocus);

    connect(grid_, &AlgGridClass::ValueChanged, this, &WriteAlgDialog::AlgGrid_ValueChanged);
    connect(write_, &QPushButton::clicked, this, &WriteAlgDialog::WriteB_Action);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::close);
    // The instrument's answer for the layer's algorithm replaces the picture while the dialog is open.
    connect(&NOTIFY(), &Notify::writeAlgorithmShown, this, &WriteAlgDialog::SetAlg);
    connect(&NOTIFY(), &Notify::storeObjectChanged, this, [this](int kind, int) {
        if (kind == ObjAlgClass::kKind)
            grid_->reDraw(false);
    });
    WindowMenuBar::Give(*this);
}

void WriteAlgDialog::ShowMe(qint64 id, qint64 mode)
{
    prepare(id, mode);
    exec();
}

void WriteAlgDialog::prepare(qint64 id, qint64 mode)
{
    SingleWindows::MarkOpen(this);
    TypeX = mode;
    ToAlg = id < 1 ? 1 : id;
    const int channel = Declaration_Module::CUR_CHANNEL;
    const int layer = Declaration_Module::CUR_LAYER;
    if (mode == kStore) {
        destId_->setText(idText(ToAlg));
        SetAlg(Program_Banks_Module::EditBuffer(channel).LAY_X.at(size_t(layer)).MakeAlg());
        DumpReq_Module::ASK_ALG(0, channel, layer);
    } else if (mode == kPickForDataFile) {
        destId_->setText(idText(ToAlg));
        pic_->hide();
    }
}

void WriteAlgDialog::SetAlg(const QByteArray &block)
{
    AlgSmControl diagram;
    WriteAlgStr = block;
    diagram.SetMe(MIDI_codec_Module::Data_Unpack(block));
    pic_->setPixmap(QPixmap::fromImage(diagram.GG));
}

void WriteAlgDialog::AlgGrid_ValueChanged(qint64 row)
{
    ToAlg = grid_->StartAlg + row;
    destId_->setText(idText(ToAlg));
    if (Vyx_MIDI_Declarations_Module::FIFO)
        Vyx_MIDI_Declarations_Module::FIFO->RequestOne(kStoredAlgorithm, ToAlg);
}

void WriteAlgDialog::WriteB_Action()
{
    // An ID beyond the algorithms writes nothing; the dialog stays open until a row is picked.
    if (ToAlg < 1 || ToAlg > Loader_declar::OBJrange_alg)
        return;
    if (TypeX == kStore) {
        const qint64 channel = Declaration_Module::CUR_CHANNEL;
        const qint64 layer = Declaration_Module::CUR_LAYER;
        if (!MIDI_Module::HasOutput()) {
            // Off line the editor's own store takes the algorithm; no instrument is asked. A
            // refused store keeps the dialog open.
            if (!Write_Module::Store_Alg_OffLine(channel, layer, ToAlg))
                return;
        } else {
            Write_Module::Write_Alg_As(channel, layer, ToAlg);
        }
        close();
    } else if (TypeX == kPickForDataFile) {
        Vyx_Loader_VyxPrgC().algcID_DST = ToAlg;
        close();
    }
}

bool WriteAlgDialog::Event_KeyDown(const QByteArray &key)
{
    const int code = key.isEmpty() ? 0 : uchar(key[0]);
    if (code == 27) {
        close();
        return false;
    }
    if (code >= 28 && code <= 31)
        return false;
    Key_Piano_Module::PlayNoteON(key);
    return true;
}

void WriteAlgDialog::keyPressEvent(QKeyEvent *event)
{
    QByteArray key;
    switch (event->key()) {
    case Qt::Key_Escape:
        key = QByteArray(1, char(27));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = QByteArray(1, char(13));
        break;
    case Qt::Key_Left:
        key = QByteArray(1, char(28));
        break;
    case Qt::Key_Right:
        key = QByteArray(1, char(29));
        break;
    case Qt::Key_Up:
        key = QByteArray(1, char(30));
        break;
    case Qt::Key_Down:
        key = QByteArray(1, char(31));
        break;
    default:
        key = event->text().toLatin1();
        break;
    }
    Event_KeyDown(key);
}

void WriteAlgDialog::done(int result)
{
    SingleWindows::MarkClosed(this);
    QDialog::done(result);
}
