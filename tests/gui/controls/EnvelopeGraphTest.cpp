#include <QPainter>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvGraphBase.h"
#include "controls/Global_Module_Theme.h"

using namespace ControlTestSupport;

namespace {

// The layer window's graph: 446 × 100, picture 437 × 91 at (5, 5).
template <typename Graph>
struct LayerGraph
{
    QWidget host;
    Graph *env;
    explicit LayerGraph(qint64 maxY)
    {
        host.resize(460, 110);
        env = new Graph(&host);
        env->MaxX = 255;
        env->MaxY = maxY;
        env->setGeometry(0, 0, 446, 100);
        host.show();
    }
    // Where point i lies on the control.
    QPoint dot(int i) const { return QPoint(int(env->XX[i] + 5), int(env->YY[i] + 5)); }
};

// The ASR page's graph: 205 × 48, values 0-249 across, 0-100 up.
struct AsrHost
{
    QWidget host;
    EnvASRClass *asr;
    AsrHost()
    {
        host.resize(220, 60);
        asr = new EnvASRClass(&host);
        asr->MaxX = 249;
        asr->MaxY = 100;
        asr->setGeometry(0, 0, 205, 48);
        host.show();
    }
};

void drag(QWidget *w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

void moveTo(QWidget *w, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// How many pixels of a graph's picture are none of the given colours under the glass sheen. The
// graphs fill, line and dot with plain colours, so every pixel is one of them; a smoothed edge
// would blend two.
int StrayPixels(const QImage &picture, std::initializer_list<QColor> colours)
{
    std::vector<QImage> plain;
    for (const QColor &c : colours) {
        QImage r(picture.size(), picture.format());
        r.fill(c);
        QPainter p(&r);
        Global_Module::SetGlass_1(p, 0, 0, r.width(), r.height(), 46);
        p.end();
        plain.push_back(r);
    }
    int stray = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            bool known = false;
            for (const QImage &r : plain)
                known = known || r.pixel(x, y) == picture.pixel(x, y);
            stray += known ? 0 : 1;
        }
    return stray;
}

}  // namespace

TEST(EnvelopeGraph, OpeningPlacesThePictureAndStartLevel)
{
    LayerGraph<EnvAmpClass> amp(100);
    EXPECT_EQ(amp.env->EWidth, 437);
    EXPECT_EQ(amp.env->EHeight, 91);
    EXPECT_EQ(amp.env->YY[0], 88);
    LayerGraph<EnvClass> gen(200);
    EXPECT_EQ(gen.env->YY[0], 45);
    for (qint64 i = 1; i <= 7; ++i) {
        amp.env->SetValueX(i, 255);
        amp.env->SetValueY(i, 50);
    }
    const qint64 xs[] = {0, 61, 122, 183, 244, 305, 366, 427};
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(amp.env->XX[i], xs[i]) << i;
    EXPECT_EQ(amp.env->YY[3], 45);
    EXPECT_EQ(amp.env->XY[20], 45);   // the curve runs on level with point 7
    // Out-of-range levels and index 0 change nothing; times are stored as given.
    amp.env->SetValueY(3, 101);
    amp.env->SetValueY(3, -1);
    EXPECT_EQ(amp.env->ValueY[3], 50);
    amp.env->SetValueX(0, 99);
    EXPECT_EQ(amp.env->ValueX[0], 0);

    // Times set before the graph opens stand where the opened picture puts them.
    QWidget host;
    host.resize(460, 110);
    auto *early = new EnvAmpClass(&host);
    early->MaxX = 255;
    early->MaxY = 100;
    early->setGeometry(0, 0, 446, 100);
    for (qint64 i = 1; i <= 7; ++i)
        early->SetValueX(i, 255);
    host.show();
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(early->XX[i], xs[i]) << i;
    EXPECT_EQ(early->XY[17], 427);
}

TEST(EnvelopeGraph, BreakPointsDragWithinTheirLimits)
{
    LayerGraph<EnvAmpClass> g(100);
    for (qint64 i = 1; i <= 7; ++i) {
        g.env->SetValueX(i, 100);
        g.env->SetValueY(i, 50);
    }
    QSignalSpy times(g.env, &EnvAmpClass::ValueChangedX), levels(g.env, &EnvAmpClass::ValueChangedY);
    const QPoint p2 = g.dot(2);
    drag(g.env, p2, p2 + QPoint(10, -10));
    ASSERT_EQ(times.count(), 1);
    EXPECT_EQ(times[0][0].toLongLong(), 2);
    EXPECT_EQ(times[0][1].toLongLong(), 110);
    ASSERT_EQ(levels.count(), 1);
    EXPECT_EQ(levels[0][1].toLongLong(), 60);
    EXPECT_TRUE(g.env->Down);
    EXPECT_EQ(g.env->HeldLabel(), QStringLiteral("2.28s , 60 %"));

    // Far beyond the limits the values hold at MaxX and MaxY; going further raises nothing.
    moveTo(g.env, p2 + QPoint(400, -300));
    EXPECT_EQ(g.env->ValueX[2], 255);
    EXPECT_EQ(g.env->ValueY[2], 100);
    times.clear();
    levels.clear();
    moveTo(g.env, p2 + QPoint(401, -301));
    EXPECT_EQ(times.count(), 0);
    EXPECT_EQ(levels.count(), 0);
    moveTo(g.env, p2 + QPoint(-500, 300));
    EXPECT_EQ(g.env->ValueX[2], 0);
    EXPECT_EQ(g.env->ValueY[2], 0);
    QTest::mouseRelease(g.env, Qt::LeftButton, {}, p2);
    EXPECT_FALSE(g.env->Down);
    EXPECT_FALSE(g.env->DragOn);
}

TEST(EnvelopeGraph, GrabReachAndOverlappingPoints)
{
    LayerGraph<EnvAmpClass> g(100);
    for (qint64 i = 1; i <= 7; ++i) {
        g.env->SetValueX(i, 255);
        g.env->SetValueY(i, 50);
    }
    struct Case { QPoint offset; bool grabbed; };
    const Case cases[] = {{{5, 5}, true}, {{-5, -5}, true}, {{6, 0}, false}, {{0, 6}, false}};
    for (const Case &c : cases) {
        QTest::mousePress(g.env, Qt::LeftButton, {}, g.dot(4) + c.offset);
        EXPECT_EQ(g.env->DragOn, c.grabbed) << c.offset.x() << "," << c.offset.y();
        QTest::mouseRelease(g.env, Qt::LeftButton, {}, g.dot(4) + c.offset);
    }
    // All times 0: the points lie together and the lowest index is taken; point 0 never is.
    for (qint64 i = 1; i <= 7; ++i)
        g.env->SetValueX(i, 0);
    QTest::mousePress(g.env, Qt::LeftButton, {}, g.dot(1));
    EXPECT_EQ(g.env->DownIndex, 1);
    QTest::mouseRelease(g.env, Qt::LeftButton, {}, g.dot(1));
}

TEST(EnvelopeGraph, GeneralGraphShowsLevelsAroundZero)
{
    LayerGraph<EnvClass> g(200);
    g.env->SetValueX(1, 28);
    g.env->SetValueY(1, 60);
    QTest::mousePress(g.env, Qt::LeftButton, {}, g.dot(1));
    EXPECT_EQ(g.env->HeldLabel(), QStringLiteral("0.50s , -40 %"));
    QTest::mouseRelease(g.env, Qt::LeftButton, {}, g.dot(1));
    const qint64 levels[][2] = {{0, 88}, {100, 45}, {200, 2}};
    for (const auto &l : levels) {
        g.env->SetValueY(2, l[0]);
        EXPECT_EQ(g.env->YY[2], l[1]) << l[0];
    }
}

TEST(EnvelopeGraph, UnsetLimitsDrawWithoutDividingByZero)
{
    QWidget host;
    auto *env = new EnvAmpClass(&host);
    env->setGeometry(0, 0, 100, 40);
    host.show();
    env->SetValueX(3, 50);
    env->SetValueY(3, 0);
    env->Paint_Me(true);
    EXPECT_EQ(env->XX[3], 0);
    EXPECT_EQ(env->ScaleX, 0.0f);
    // Limits set after opening are used from then on.
    env->MaxX = 255;
    env->MaxY = 100;
    env->SetValueX(3, 255);
    EXPECT_GT(env->XX[3], 0);
}

TEST(AsrGraph, TrapezoidPointsAndSidewaysDrag)
{
    AsrHost graph;
    EnvASRClass *asr = graph.asr;
    EXPECT_EQ(asr->EWidth, 196);
    EXPECT_EQ(asr->EHeight, 39);
    for (qint64 i = 1; i <= 3; ++i)
        asr->SetValueX(i, 249);
    EXPECT_EQ(asr->XX[1], 63);
    EXPECT_EQ(asr->XX[2], 126);
    EXPECT_EQ(asr->XX[3], 189);
    EXPECT_EQ(asr->YY[1], 36);
    EXPECT_EQ(asr->YY[2], 2);
    asr->SetValueX(1, 100);
    asr->SetValueX(2, 50);
    asr->SetValueX(3, 10);
    EXPECT_EQ(asr->XX[1], 25);
    EXPECT_EQ(asr->XX[2], 37);
    EXPECT_EQ(asr->XX[3], 39);
    EXPECT_EQ(asr->XY[5], 25);
    EXPECT_EQ(asr->XY[7], 37);
    EXPECT_EQ(asr->XY[9], 39);

    QSignalSpy changed(asr, &EnvASRClass::ValueChangedX);
    const QPoint p1(30, 40);   // x 25 + 5 inside the control; height is not tested
    drag(asr, p1, p1 + QPoint(20, -30));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toLongLong(), 1);
    EXPECT_EQ(changed[0][1].toLongLong(), 120);
    moveTo(asr, p1 + QPoint(-200, 0));
    EXPECT_EQ(asr->ValueX[1], 0);
    QTest::mouseRelease(asr, Qt::LeftButton, {}, p1);
    // A press away from every point is ignored and so is the drag after it.
    changed.clear();
    drag(asr, QPoint(150, 20), QPoint(170, 20));
    EXPECT_FALSE(asr->DragOn);
    EXPECT_EQ(changed.count(), 0);
}

// The curves, trapezoids and dots are drawn in their plain colours, one pixel wide: nothing but
// the background, grid, fill and line colours shows under the sheen.
TEST(EnvelopeGraph, OutlinesAreDrawnInPlainColours)
{
    LayerGraph<EnvAmpClass> amp(100);
    const qint64 times[] = {0, 40, 90, 15, 120, 60, 200, 30};
    const qint64 levels[] = {0, 90, 20, 70, 35, 100, 10, 55};
    for (qint64 i = 1; i <= 7; ++i) {
        amp.env->SetValueX(i, times[i]);
        amp.env->SetValueY(i, levels[i]);
    }
    amp.env->Paint_Me(false);
    EXPECT_EQ(StrayPixels(amp.env->SLF, {amp.env->EnvColor_B, amp.env->EnvColor_G, amp.env->EnvColor_F,
                                         amp.env->EnvColor_D}),
              0);

    AsrHost graph;
    EnvASRClass *asr = graph.asr;
    asr->SetValueX(1, 100);
    asr->SetValueX(2, 37);
    asr->SetValueX(3, 180);
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt ? "alternative colours" : "own colours");
        asr->AltCol = alt;
        asr->Paint_Me(false);
        EXPECT_EQ(StrayPixels(asr->SLF, {asr->EnvColor_B, alt ? asr->EnvColor_FA : asr->EnvColor_F,
                                         alt ? asr->EnvColor_DA : asr->EnvColor_D}),
                  0);
    }
}
