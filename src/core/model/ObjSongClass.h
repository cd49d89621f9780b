#pragma once
#include <QByteArray>
#include <QString>

#include "NamedObjImage.h"

struct SongKind
{
    static constexpr int kKind = 112;
    static constexpr const char *kOpener = "Song*Dat*>";
    static constexpr const char *kCloser = "<Song*Dat*";
    static constexpr const char *kCaption = "Song: ";
    static constexpr bool kNameMakesImage = true;
    static bool Sendable(const QByteArray &image) { return image.size() > 100; }
    static ObjImage *Entry(int id);
};

// The image of one stored song.
class ObjSongClass : public NamedObjImage<SongKind>
{
public:
    // The song lists show a song whose image is not empty; only one longer than 100 bytes is sent.
    // Both give the empty text when good and "Bad" otherwise.
    QString OKN() const { return DATA.isEmpty() ? QStringLiteral("Bad") : QString(); }
    QString OKD() const { return DATA.size() > 100 ? QString() : QStringLiteral("Bad"); }
};
