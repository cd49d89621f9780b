#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "EditorSession.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "controls/PopupMenu.h"
#include "params/GEN_StrLayer_Module.h"
#include "templatekit/KitMath.h"
#include "templatekit/KitValue.h"
#include "templatekit/TKitCon.h"
#include "templatekit/TKitProp.h"
#include "templatekit/TKitWindow.h"
#include "Screenshots.h"

namespace {

class TemplateKit : public EditorSession
{
protected:
    void SetUp() override
    {
        EditorSession::SetUp();
        _ApplicationAddMenuHandlers();
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        EditorSession::TearDown();
    }
    // Pop-ups, submenus included, choose the entry of that text.
    static void answerMenus(const QString &choice)
    {
        PopupMenu::Runner = [choice](QMenu &menu, const QPoint &) -> QAction * { return find(menu, choice); };
    }
    static QAction *find(QMenu &menu, const QString &text)
    {
        for (QAction *a : menu.actions()) {
            if (a->menu()) {
                if (QAction *inner = find(*a->menu(), text))
                    return inner;
            } else if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }
    static void clickCell(QTableWidget *list, int r, int c)
    {
        const QRect rect = list->visualItemRect(list->item(r, c));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
    // A target row of the parameter of that name in that layer.
    static void addTarget(TKitProp &panel, const char *parameter, const char *layer)
    {
        panel.PushAdd()->click();
        const int r = panel.ListP()->rowCount() - 1;
        answerMenus(QString::fromLatin1(parameter));
        clickCell(panel.ListP(), r, 2);
        answerMenus(QString::fromLatin1(layer));
        clickCell(panel.ListP(), r, 3);
    }
};

}  // namespace

// A macro control given the target "Level" of layer 2 sends its share there when it turns.
TEST_F(TemplateKit, AControlTurnedReachesItsTargetOnTheInstrument)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    Declaration_Module::CUR_CHANNEL = 0;
    ASSERT_TRUE(app->MenuCommand(QStringLiteral("DebugTemplateKit")));
    TKitProp &panel = *TKit().TKitP();

    panel.PushA()->click();
    ParameterKIT &c = *TKit().KitC()->ParK(1);
    ASSERT_EQ(panel.PIndex, 1);
    addTarget(panel, "Level", "Layer 2");
    panel.MaxT()->setText(QStringLiteral("127"));
    ASSERT_EQ(c.Targets(), 1);
    EXPECT_EQ(c.PInx[0], QVariant(QStringLiteral("76")));
    EXPECT_EQ(KitValue::ToInt(c.PLayer[0]), 1);
    EXPECT_EQ(KitValue::ToInt(c.Max), 127);

    const qint64 lo = GEN_StrLayer_Module::LR_Min[76], hi = GEN_StrLayer_Module::LR_Max[76];
    const qint64 before = parameters->layerValue(0, 1, 76);
    const qint64 firstLayer = parameters->layerValue(0, 0, 76);
    qint64 expected = before;
    // Turn the knob up, a step at a time, until its share differs from what layer 2 holds.
    for (int turn = 0; turn < 127 && expected == before; ++turn) {
        c.Increment(1);
        expected = KitMath::TargetValue(c.Value(), 0, 127, lo, hi);
    }
    ASSERT_NE(expected, before);
    EXPECT_TRUE(pumpUntil([&] { return parameters->layerValue(0, 1, 76) == expected; }));
    EXPECT_EQ(parameters->layerValue(0, 0, 76), firstLayer);  // only the target's layer

    // The panel with three targets, for a person to look over.
    addTarget(panel, "Pan 1", "Layer 1");
    addTarget(panel, "Hi Velocity", "Layer 3");
    const QString dir = ScreenshotDir();
    QDir().mkpath(dir);
    panel.grab().save(dir + QStringLiteral("/TKitProp.png"));
    EXPECT_EQ(c.Targets(), 3);
}
