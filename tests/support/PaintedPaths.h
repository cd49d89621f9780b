#pragma once
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRectF>

// A paint device that draws nothing and keeps every path painted on it, in device coordinates: a
// rounded rectangle arrives as one path, so a test can measure its corners as drawn.
class PaintedPaths : public QPaintDevice
{
public:
    explicit PaintedPaths(QSize size = QSize(1000, 1000))
        : engine_(this)
        , size_(size)
    {
    }
    QList<QPainterPath> paths;
    QPaintEngine *paintEngine() const override { return &engine_; }

    // The width of the arc that rounds the top-left corner of a path outlining r: how far in from
    // r's left the path reaches r's top row.
    static int CornerWidth(const QPainterPath &path, const QRectF &r)
    {
        const qreal y = r.top() + 0.001;
        for (qreal x = r.left(); x < r.center().x(); x += 0.01)
            if (path.contains(QPointF(x, y)))
                return qRound(2 * (x - r.left()));
        return -1;
    }
    // The first path whose bounds are r, or an empty one.
    QPainterPath Outlining(const QRectF &r) const
    {
        for (const QPainterPath &p : paths)
            if (p.boundingRect() == r)
                return p;
        return {};
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(PaintedPaths *owner)
            : QPaintEngine(AllFeatures)
            , owner_(owner)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyTransform)
                transform_ = state.transform();
        }
        void drawPath(const QPainterPath &path) override { owner_->paths.append(transform_.map(path)); }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        Type type() const override { return User; }

    private:
        PaintedPaths *owner_;
        QTransform transform_;
    };
    mutable Engine engine_;
    QSize size_;
};
