#include <QApplication>
#include <QTest>
#include <functional>

#include "SetupPagesFixture.h"
#include "algorithm/AlgBank.h"
#include "controls/SingleWindows.h"
#include "objects/ZoneKeyClass.h"
#include "params/QmSVirPRGCont.h"
#include "setup/KeyTrigW.h"
#include "setup/SetupWin.h"
#include "setup/SetupZoneCon.h"
#include "setup/SongSelectWindow.h"

namespace {

class WindowArrowKeysTest : public SetupPagesTest
{
protected:
    // A zone page on zone z, its key range 36..96.
    std::unique_ptr<SetupZoneCon> zonePage(int z)
    {
        Declaration_Module::CUR_Zone = z;
        New_SetupModule::STP_PAR[size_t(z)][17] = 36;
        New_SetupModule::STP_PAR[size_t(z)][18] = 96;
        auto page = std::make_unique<SetupZoneCon>(New_SetupModule::kZonePageDef);
        page->SetContext(0, z);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }
    void TearDown() override
    {
        SingleWindows::Reset();
        SetupPagesTest::TearDown();
    }
};

}  // namespace

// The arrows type no text, yet every window that hands its keys to the shared handling passes
// them to the control the pointer rests on: right and up raise it by one, left and down lower
// it, addressed with the window's own context numbers (the current zone in the setup window and
// the key-trigger window, 0 in the algorithm bank and the song chooser).
TEST_F(WindowArrowKeysTest, ArrowsStepTheHoveredControlFromEveryWindow)
{
    struct Case
    {
        const char *window;
        std::function<QWidget &()> open;
        int zone;  // the zone the stepped value goes to
    };
    const Case cases[] = {
        { "setup window", [] { return std::ref<QWidget>(SetupWin()); }, 2 },
        { "key-trigger window", [] { return std::ref<QWidget>(KeyTrigW()); }, 2 },
        { "algorithm bank", [] { return std::ref<QWidget>(AlgBank::Window()); }, 0 },
        { "song chooser", [] { return std::ref<QWidget>(SongSelectW()); }, 0 },
    };
    const Qt::Key arrows[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget &w = c.open();
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The low key of the zone page of the zone the window addresses, hovered, the current
        // zone 2 whatever the page.
        auto page = zonePage(c.zone);
        Declaration_Module::CUR_Zone = 2;
        page->activateWindow();
        move(*page->ZoneKey(), QPoint(5, 5), Qt::NoButton);
        ASSERT_EQ(New_ProgramModule::QMSACT, page->Control(17));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        zoneMessages();
        const qint64 low = page->Control(17)->mValue;
        for (Qt::Key arrow : arrows)
            QTest::keyClick(QApplication::focusWidget(), arrow);
        const QString to = QStringLiteral("channel 1: DOM 5 LAY %1 SEG 0 INS 0 PAG 15 = ").arg(c.zone);
        EXPECT_EQ(zoneMessages().join(" | ").toStdString(),
            (QStringList { to + QString::number(low - 1), to + QString::number(low),
                 to + QString::number(low + 1), to + QString::number(low) })
                .join(" | ")
                .toStdString());
        EXPECT_EQ(New_SetupModule::STP_PAR[size_t(c.zone)][17], low);
        EXPECT_TRUE(w.isVisible());
        w.close();
        PumpEvents::settle();
    }
}
