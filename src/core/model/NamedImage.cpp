#include "NamedImage.h"

#include "ModelSender.h"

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
    const qsizetype openerSize = qsizetype(qstrlen(opener)), closerSize = qsizetype(qstrlen(closer));
    QByteArray record;
    record.reserve(openerSize + closerSize + 2 * d.size() + bytes.size());
    record.append(opener, openerSize).append(d).append(bytes).append(closer, closerSize).append(d);
    return record;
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
    SENDER().NewSpool();
}

void SpoolWrite(const QByteArray &body, const QByteArray &name, int kind, int id, const QString &caption,
                std::function<void()> stored)
{
    ModelSender &sender = SENDER();
    sender.SPOOL_OBJECT(body, name, kind, id, caption);
    if (stored && sender.HasSpool())
        sender.WhenLastAcknowledged(std::move(stored));
}

void StartSpool()
{
    SENDER().StartSpool();
}

}  // namespace NamedImage
