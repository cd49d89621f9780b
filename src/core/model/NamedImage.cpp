#include "NamedImage.h"

#include <memory>

#include "objects/Write_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"

namespace NamedImage {

QByteArray Name(const QByteArray &image)
{
    if (image.size() < kNameLength)
        return {};
    const QByteArray part = image.left(kNameLength);
    const qsizetype nul = part.indexOf('\0');
    return nul <= 0 ? part : part.left(nul);
}

void ReName(QByteArray &image, const QByteArray &name)
{
    if (image.size() < kNameLength)
        image.append(kNameLength - image.size(), '\0');
    for (int i = 0; i < kNameLength; ++i)
        image[i] = i < name.size() ? name[i] : '\0';
}

QByteArray IdText(int id)
{
    return QByteArray::number(id).rightJustified(4, '0');
}

QByteArray Record(const char *opener, const char *closer, int id, const QByteArray &bytes)
{
    const QByteArray d = IdText(id);
    return opener + d + bytes + closer + d;
}

QByteArray SysexName(const QByteArray &name)
{
    QByteArray safe = name;
    for (char &c : safe) {
        if (uchar(c) >= 0x80)
            c = ' ';
    }
    return safe;
}

QString Caption(const char *caption, int id, const QByteArray &name)
{
    return QString::fromLatin1(caption) + QString::fromLatin1(IdText(id)) + QLatin1Char(' ') +
           QString::fromLatin1(name);
}

void NewSpool()
{
    Write_Module::SendSpool = std::make_shared<SpoolClass>();
}

void SpoolWrite(const QByteArray &body, const QByteArray &name, int kind, int id, const QString &caption,
                std::function<void()> stored)
{
    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_unique<IOClass>();
    ObjectModule::I_O_I->SPOOL_OBJECT(body, name, kind, id, caption);
    if (stored && Write_Module::SendSpool)
        Write_Module::SendSpool->WhenAcknowledged(Write_Module::SendSpool->Count - 1, std::move(stored));
}

void StartSpool()
{
    if (Write_Module::SendSpool)
        Write_Module::SendSpool->Start(1);
}

}  // namespace NamedImage
