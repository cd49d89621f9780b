#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <gtest/gtest.h>

#include "UserResize.h"
#include "controls/LiveResize.h"

namespace {

// A main window that writes down what its resize helper tells it, with the area size then.
struct Watched
{
    Watched()
    {
        window.setCentralWidget(area);
        window.resize(400, 300);
        window.show();
        QApplication::processEvents();
        QObject::connect(&live, &LiveResize::Resizing, [this] { heard << step(QStringLiteral("step")); });
        QObject::connect(&live, &LiveResize::Resized, [this] { heard << step(QStringLiteral("end")); });
    }
    QString step(const QString &what) const
    {
        return QStringLiteral("%1 %2x%3").arg(what).arg(area->width()).arg(area->height());
    }

    QMainWindow window;
    QWidget *area = new QWidget;
    LiveResize live { window, area };
    QStringList heard;
};

}  // namespace

TEST(LiveResize, TheUsersStepsEndOnceTheyStopAndTheProgramsResizeEndsAtOnce)
{
    Watched w;
    // The user drags: each step is told with the size it reached; nothing ends meanwhile.
    UserResize::Step(w.window, { 420, 310 });
    UserResize::Step(w.window, { 450, 330 });
    EXPECT_EQ(w.heard, QStringList({ "step 420x310", "step 450x330" }));
    EXPECT_TRUE(w.live.Dragging());
    // The steps stop: the drag ends once, at the size it left.
    UserResize::End(w.window);
    UserResize::End(w.window);
    EXPECT_FALSE(w.live.Dragging());
    EXPECT_EQ(w.heard, QStringList({ "step 420x310", "step 450x330", "end 450x330" }));

    // The program's resize ends at once, with no step; so does one of the area alone.
    w.heard.clear();
    w.window.resize(500, 350);
    EXPECT_EQ(w.heard, QStringList({ "end 500x350" }));
    w.heard.clear();
    w.window.setMenuBar(new QMenuBar);
    w.window.menuBar()->addMenu(QStringLiteral("File"));
    QApplication::processEvents();
    ASSERT_LT(w.area->height(), 350);
    EXPECT_EQ(w.heard.value(0), w.step(QStringLiteral("end")));
    EXPECT_FALSE(w.live.Dragging());

    // A program's resize in the middle of a drag ends it there.
    w.heard.clear();
    UserResize::StepArea(w.window, *w.area, { 520, 360 });
    w.window.resize(w.window.size() + QSize(10, 0));
    EXPECT_EQ(w.heard, QStringList({ "step 520x360", "end 530x360" }));
    EXPECT_FALSE(w.live.Dragging());

    // Going full screen is the window system's resize but no drag: it ends at once.
    w.heard.clear();
    w.window.setWindowState(Qt::WindowFullScreen);
    QApplication::processEvents();
    ASSERT_FALSE(w.heard.isEmpty());
    EXPECT_TRUE(w.heard.last().startsWith(QStringLiteral("end ")));
    EXPECT_FALSE(w.live.Dragging());
}
