// The design canvas and its template files: the whole design to text and back, and the dialogs.
#include <QFileInfo>

#include "TKitCon.h"
#include "app/UserInterface.h"
#include "templatekit/KitFileTypes.h"
#include "templatekit/KitFiles.h"
#include "templatekit/KitTemplate.h"

namespace {

QString filterName()
{
    return KitFileTypes::Type() ? KitFileTypes::Type()->FilterText() : QStringLiteral("application/vyx vyt");
}

}  // namespace

QByteArray TKitCon::Kit_CollectAll(bool *ok) const
{
    QList<KitTemplate::Control> controls;
    for (qint64 i = 0; i < CntCount; ++i) {
        const ParameterKIT *c = ParK(i);
        // The design counts a control the canvas does not hold: the save ends before the file.
        if (!c) {
            if (ok)
                *ok = false;
            return {};
        }
        controls.append(KitTemplate::Control::Of(*c, c->Bounds()));
    }
    if (const QString refusal = KitTemplate::WriteRefusal(controls); !refusal.isEmpty()) {
        if (ok)
            *ok = false;
        UI().message(refusal);
        return {};
    }
    if (ok)
        *ok = true;
    return KitTemplate::Kit_CollectAll(controls);
}

qint64 TKitCon::Kit_GetAll(const QByteArray &source)
{
    const KitTemplate::ReadResult read = KitTemplate::Kit_GetAll(source);
    if (!read.refusal.isEmpty()) {
        UI().message(read.refusal);
        return -1;
    }
    const qint64 n = read.controls.size();
    for (qint64 i = 0; i < n; ++i) {
        if (!ParK(i))
            MakeNew();
        ParameterKIT &c = *ParK(i);
        c.hide();
        read.controls[i].ApplyTo(c);
        c.SetBounds(read.controls[i].Bounds);
        c.Init();
        c.show();
    }
    // Controls the file does not hold leave the design as they do on a new project.
    for (qint64 i = n; i < Members(); ++i)
        ParK(i)->hide();
    return n;
}

void TKitCon::Kit_Set_FileDial(int mode, const QString &name)
{
    xDefaultExt = QLatin1String(KitFiles::kExtension);
    xFILEFilter = QStringLiteral("application/vyx vyt");
    xDialogTitle = mode == 0 ? QStringLiteral("Load Template") : QStringLiteral("Save Template");
    xFileName = name;
}

QString TKitCon::Kit_ShowMeOpen(const QString &mode, const QString &suggested)
{
    const QStringList filters { filterName() + QStringLiteral(" (*.vyt)") };
    if (mode == QLatin1String("l"))
        return KitFiles::AcceptedLoadName(UI().chooseOpenFile(xDialogTitle, filters));
    return KitFiles::SaveName(UI().chooseSaveFile(xDialogTitle, suggested, filters));
}

void TKitCon::Kit_Load()
{
    if (QFileInfo(xFileName).size() < KitFiles::kShortest)
        return;
    // A file that cannot be read ends the load as it is: it says nothing of the controls it holds.
    const std::optional<QByteArray> text = KitFiles::Kit_Open_File(xFileName);
    if (!text)
        return;
    const qint64 n = Kit_GetAll(*text);
    if (n >= 0)
        CntCount = n;
}

void TKitCon::Kit_Load_As()
{
    Kit_Set_FileDial(0, QString());
    xFileName = Kit_ShowMeOpen(QStringLiteral("l"), QString());
    if (xFileName.isEmpty())
        return;
    Kit_Load();
}

bool TKitCon::Kit_Save(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    if (KitFiles::Kit_Save_File(xFileName, text))
        return true;
    UI().message(
        QStringLiteral("The file \"%1\" could not be written.").arg(QFileInfo(xFileName).fileName()));
    return false;
}

void TKitCon::Kit_Save_As()
{
    Kit_Set_FileDial(1, QString());
    xFileName = Kit_ShowMeOpen(QStringLiteral("s"), QString());
    if (xFileName.isEmpty())
        return;
    bool ok = false;
    const QByteArray text = Kit_CollectAll(&ok);
    if (ok)
        Kit_Save(text);
}
