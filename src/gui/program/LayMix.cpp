#include "LayMix.h"

#include <QCloseEvent>
#include <QPointer>

#include "app/SingleWindows.h"
#include "app/WindowFlags.h"
#include "params/GEN_StrLayer_Menus.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/LFAVORG.h"

namespace {
QPointer<LayMixWindow> instance;
}

LayMixWindow::LayMixWindow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    GEN_StrLayer_Module::LoadKLYRLabels();
    WindowFlags::LayMix_Win = 1;
}

LayMixWindow::~LayMixWindow()
{
    if (instance == this || instance.isNull())
        WindowFlags::LayMix_Win = 0;
}

void LayMixWindow::ShowMe(qint64 last)
{
    LastRow = last;
    show();
    raise();
}

void LayMixWindow::ButC_Click(int index)
{
    if (index != kFavouritesButton)
        return;
    if (!ReadWriteLayF_ON) {
        if (!GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("R"), LFav))
            return;
        ReadWriteLayF_ON = true;
    }
    const QPoint at = mapToGlobal(QPoint(0, height()));
    ApplyARR(GEN_StrLayer_Module::PopLayFav(at.x(), at.y()));
}

void LayMixWindow::ApplyARR(const QString &entry)
{
    std::array<qint64, GEN_StrLayer_Module::kColumns> columns{};
    if (entry.isEmpty() || !GEN_StrLayer_Module::FavouriteColumns(entry, columns))
        return;
    GEN_StrLayer_Module::PARAMLAY = columns;
}

void LayMixWindow::closeEvent(QCloseEvent *event)
{
    if (WindowFlags::LFAVORG_Win > 0 && LFAVORGExists())
        LFAVORG().hide();
    if (LFav)
        GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("W"), LFav);
    WindowFlags::LayMix_Win = 0;
    QWidget::closeEvent(event);
    // A new layer mixer starts again without favourites.
    if (instance == this)
        instance.clear();
}

LayMixWindow &LayMix()
{
    if (!instance) {
        instance = new LayMixWindow();
        SingleWindows::Add(instance);
    }
    return *instance;
}
