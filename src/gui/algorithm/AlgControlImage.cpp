#include "AlgControlImage.h"

#include <QPainter>

#include "app/ViewRegistry.h"

namespace {

const QColor kBackground(0x0B, 0x0B, 0x0B);
constexpr int kPipe = 3;
// Across a pipe: a lit middle between darker edges, so crossing pipes stay readable.
const QColor kPipeShades[kPipe]
    = { QColor(0x8C, 0x8C, 0x8C), QColor(0xF0, 0xF0, 0xF0), QColor(0x5A, 0x5A, 0x5A) };

QImage pipe(bool horizontal)
{
    QImage img(horizontal ? 1 : kPipe, horizontal ? kPipe : 1, QImage::Format_ARGB32);
    for (int i = 0; i < kPipe; ++i)
        img.setPixelColor(horizontal ? 0 : i, horizontal ? i : 0, kPipeShades[i]);
    return img;
}

// A box face shaded from top to bottom; the ends add a frame.
QImage boxPiece(int w, bool left, bool right)
{
    QImage img(w, AlgControl::kBoxHeight, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, AlgControl::kBoxHeight);
    g.setColorAt(0, QColor(0x5C, 0x63, 0x70));
    g.setColorAt(1, QColor(0x2A, 0x2E, 0x36));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(0x90, 0x98, 0xA8));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(QColor(0x10, 0x10, 0x14));
    p.drawLine(0, AlgControl::kBoxHeight - 1, w - 1, AlgControl::kBoxHeight - 1);
    if (left) {
        p.setPen(QColor(0x90, 0x98, 0xA8));
        p.drawLine(0, 0, 0, AlgControl::kBoxHeight - 1);
    }
    if (right) {
        p.setPen(QColor(0x10, 0x10, 0x14));
        p.drawLine(w - 1, 0, w - 1, AlgControl::kBoxHeight - 1);
    }
    return img;
}

}  // namespace

const QImage &AlgControlImage::PipeH()
{
    static const QImage img = pipe(true);
    return img;
}

const QImage &AlgControlImage::PipeV()
{
    static const QImage img = pipe(false);
    return img;
}

const QImage &AlgControlImage::AlgBoxLeft()
{
    static const QImage img = boxPiece(4, true, false);
    return img;
}

const QImage &AlgControlImage::AlgBoxMid()
{
    static const QImage img = boxPiece(70, false, false);
    return img;
}

const QImage &AlgControlImage::AlgBoxRight()
{
    static const QImage img = boxPiece(4, false, true);
    return img;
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
        QImage box(b.w, AlgControl::kBoxHeight, QImage::Format_ARGB32);
        box.fill(Qt::transparent);
        QPainter p(&box);
        for (int i = 0; i < b.w; i += AlgBoxMid().width())
            p.drawImage(i, 0, AlgBoxMid());
        p.drawImage(0, 0, AlgBoxLeft());
        p.drawImage(b.w - AlgBoxRight().width(), 0, AlgBoxRight());
        p.setPen(Qt::white);
        p.setFont(font);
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
    const auto *picture = dynamic_cast<const AlgControlImage *>(alg.GG.get());
    return picture ? picture->GG : blank;
}
