#include "KeyZones.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

#include "app/Declaration_Module.h"
#include "controls/ButtonLayerClass.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "keymaps/KeyZoneClass.h"
#include "params/ProgramControlTables.h"
#include "params/Win_Key_Down.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"

namespace {

// The layer numbers beside the rows, level with the rows' note names.
class RowNumbers : public QWidget
{
public:
    RowNumbers(QWidget *parent, const qint64 &count)
        : QWidget(parent)
        , count_(count)
    {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.setPen(QColor(182, 182, 182));
        QFont f = g.font();
        f.setPixelSize(11);
        g.setFont(f);
        for (qint64 i = 0; i < count_; ++i)
            g.drawText(7, int(52 + 17 * i), QStringLiteral("%1.").arg(i + 1));
    }

private:
    const qint64 &count_;
};

}  // namespace

KeyZonesWindow &KeyZones()
{
    // A new window shows itself at once.
    const bool made = !ExistingWindow<KeyZonesWindow>();
    KeyZonesWindow &window = SingleWindow<KeyZonesWindow>();
    if (made)
        window.show();
    return window;
}

void KeyZones_ShowMe(const QString &mode)
{
    KeyZones().ShowMe(mode);
}

KeyZonesWindow::KeyZonesWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("KeyZones"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Key Zones"));
    setFocusPolicy(Qt::StrongFocus);

    keyZ_ = new KeyZoneClass(this);
    keyZ_->setObjectName(QStringLiteral("KeyZ"));
    keyZ_->move(35, 0);
    keyZ_->ChannelCount = 0;
    keyZ_->NN = 0;
    keyZ_->Initialize();
    connect(
        keyZ_, &KeyZoneClass::ValueChangedL, this, [this](qint64 index) { KeyZ_ValueChanged(106, index); });
    connect(
        keyZ_, &KeyZoneClass::ValueChangedR, this, [this](qint64 index) { KeyZ_ValueChanged(107, index); });

    chno_ = new RowNumbers(this, CCount);
    chno_->setObjectName(QStringLiteral("Chno"));
    chno_->setGeometry(0, 0, 31, keyZ_->height());

    exit_ = new Button_Class(this);
    exit_->setObjectName(QStringLiteral("ExitC"));
    exit_->Caption = QStringLiteral("OK");
    exit_->Style = 5;
    exit_->FontSize = 10;
    exit_->Bold = true;
    exit_->TextColor = QColor(239, 239, 239);
    exit_->RC = exit_->GC = exit_->BC = 35;
    exit_->setGeometry(515, keyZ_->height() + 14, 52, 18);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);

    ShowMe(QString());
    Typex.clear();
    SingleWindows::MarkOpen(this);
}

KeyZonesWindow::~KeyZonesWindow()
{
    // A closed window has cleared its flag already, and a newer window may have set it since.
    if (!closed_)
        SingleWindows::MarkClosed(this);
}

void KeyZonesWindow::ShowMe(const QString &mode)
{
    Typex = mode;
    if (mode == QLatin1String("L")) {
        LayerSumCon *strip = PrgCOMM().LSUM();
        CCount = std::clamp<qint64>(strip->L_Count + 1, 0, 32);
        keyZ_->ChannelCount = CCount;
        keyZ_->Initialize();
        for (qint64 i = 0; i < CCount; ++i)
            if (ButtonLayerClass *b = strip->LYR(i))
                keyZ_->SetValueLR(i, b->KeyR, b->KeyL);
    }
    const int h = keyZ_->height();
    setFixedSize(keyZ_->width() + keyZ_->x(), h + 46);
    exit_->move(exit_->x(), h + 14);
    chno_->resize(chno_->width(), h);
    chno_->update();
}

void KeyZonesWindow::KeyZ_ValueChanged(qint64 parameter, qint64 index)
{
    if (Typex != QLatin1String("L") || index < 0 || index >= KeyZoneClass::kRows)
        return;
    const qint64 key = parameter == 106 ? keyZ_->ValueL[size_t(index)] : keyZ_->ValueR[size_t(index)];
    if (QmSVirPRGCont *control = New_ProgramModule::QMSLAY[size_t(parameter)].get())
        control->PutValue(Declaration_Module::CUR_CHANNEL, index, key);
}

void KeyZonesWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(25, 26, 28));
}

void KeyZonesWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void KeyZonesWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void KeyZonesWindow::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
}
