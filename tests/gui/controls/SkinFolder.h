#pragma once
#include <QDir>
#include <QImage>
#include <QString>

#include "controls/SkinPictures.h"

// A skins folder of the test's own under the test home, for pictures the test writes. While it
// stands the editor reads its resources from there; it goes with the test, and so do the pictures
// read from it, so later tests find the editor's own again.
class SkinFolder
{
public:
    SkinFolder() { QDir().mkpath(skins()); }
    ~SkinFolder()
    {
        QDir(resources()).removeRecursively();
        SkinPictures::Reset();
    }
    SkinFolder(const SkinFolder &) = delete;
    SkinFolder &operator=(const SkinFolder &) = delete;

    // A picture of one colour under the file name; false when it could not be written.
    bool Save(const QString &file, int width, int height, QRgb colour) const
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        return Save(file, picture);
    }
    bool Save(const QString &file, const QImage &picture) const
    {
        return picture.save(skins() + QLatin1Char('/') + file);
    }

private:
    static QString resources()
    {
        return QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources"));
    }
    static QString skins() { return resources() + QStringLiteral("/skins"); }
};
