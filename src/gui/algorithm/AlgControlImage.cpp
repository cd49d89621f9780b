/*
 * Renders the runs and boxes that an AlgControl has laid out into an image, pipes first and boxes
 * over them. Install registers the maker through which diagrams get such a picture, and Of finds
 * the picture again behind the base pointer. The layout itself is only read here.
 */
#include "AlgControlImage.h"

#include <QPainter>

#include "app/ViewRegistry.h"
#include "controls/SkinPictures.h"

namespace {

const QColor kBackground(0x0B, 0x0B, 0x0B);
constexpr int kPipe = 3;

}  // namespace

const QImage &AlgControlImage::PipeH()
{
    return SkinPictures::Get(QStringLiteral("PipeH"));
}

const QImage &AlgControlImage::PipeV()
{
    return SkinPictures::Get(QStringLiteral("PipeV"));
}

const QImage &AlgControlImage::AlgBoxLeft()
{
    return SkinPictures::Get(QStringLiteral("AlgBoxLeft"));
}

const QImage &AlgControlImage::AlgBoxMid()
{
    return SkinPictures::Get(QStringLiteral("AlgBoxMid"));
}

const QImage &AlgControlImage::AlgBoxRight()
{
    return SkinPictures::Get(QStringLiteral("AlgBoxRight"));
}

AlgControlImage::AlgControlImage()
    : GG(AlgControl::kPictureWidth, AlgControl::kPictureHeight, QImage::Format_ARGB32)
{
    GG.fill(kBackground);
}

void AlgControlImage::Paint(const AlgControl &alg)
{
    GG.fill(kBackground);
    QPainter g(&GG);
    for (const AlgRun &r : alg.Runs) {
        if (r.len <= 0)
            continue;
        if (r.kind == AlgRun::H)
            g.drawImage(QRect(r.x, r.y, r.len, PipeH().height()), PipeH());
        else
            g.drawImage(QRect(r.x, r.y, kPipe, r.len), PipeV());
    }
    QFont font = g.font();
    font.setPixelSize(11);
    for (const AlgBox &b : alg.Boxes) {
        // Each box is put together on an image of exactly its own width, so the last body tile is
        // cut off at the box edge instead of running into the diagram.
        QImage box(b.w, AlgControl::kBoxHeight, QImage::Format_ARGB32);
        box.fill(Qt::transparent);
        QPainter p(&box);
        // The tile's width is the loop's step, so it must be above zero. The ends are drawn after
        // the tiles because they replace the tile pixels under them.
        for (int i = 0; i < b.w; i += AlgBoxMid().width())
            p.drawImage(i, 0, AlgBoxMid());
        p.drawImage(0, 0, AlgBoxLeft());
        p.drawImage(b.w - AlgBoxRight().width(), 0, AlgBoxRight());
        p.setPen(Qt::white);
        p.setFont(font);
        // A box can stand for several blocks; its caption is the one stored for its first block.
        p.drawText(8, 15, alg.Caption[size_t(b.first)]);
        p.end();
        g.drawImage(b.x, AlgControl::kBoxTop, box);
    }
}

void AlgControlImage::Install()
{
    struct Maker : AlgControlPictures
    {
        std::unique_ptr<AlgControlPicture> MakePicture() override
        {
            return std::make_unique<AlgControlImage>();
        }
    };
    // Static, so that the maker outlives this call.
    static Maker maker;
    ViewRegistry::Register<AlgControlPictures>(maker);
}

const QImage &AlgControlImage::Of(const AlgControl &alg)
{
    static const QImage blank = [] {
        QImage img(AlgControl::kPictureWidth, AlgControl::kPictureHeight, QImage::Format_ARGB32);
        img.fill(kBackground);
        return img;
    }();
    // The cast gives null both when the diagram has no picture and when the picture is of another
    // kind, and both cases fall back to the shared blank image.
    const auto *picture = dynamic_cast<const AlgControlImage *>(alg.GG.get());
    return picture ? picture->GG : blank;
}
