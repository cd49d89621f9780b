#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "controls/PopupMenu.h"
#include "program/Qrn_Module_Menus.h"

namespace {

// The user's part: the texts offered, and which one is chosen (-1: the menu is dismissed).
struct MenuUser
{
    int choose = -1;
    QStringList offered;
    QPoint at;

    MenuUser()
    {
        PopupMenu::Runner = [this](QMenu &menu, const QPoint &p) -> QAction * {
            at = p;
            for (QAction *a : menu.actions())
                offered << a->text();
            return choose >= 0 && choose < menu.actions().size() ? menu.actions().at(choose) : nullptr;
        };
    }
    ~MenuUser() { PopupMenu::Runner = nullptr; }
};

}  // namespace

TEST(PopMenuQrnPar, ReturnsTheChosenValueOr999)
{
    struct Case
    {
        qint64 kind, first, last;
        int choose;
        qint64 result;
        int offered;
    };
    const Case cases[] = {
        { 22, 0, 1, 0, 0, 2 },  // a choice of value 0 is still a choice
        { 22, 0, 1, -1, 999, 2 },  // dismissed
        { 7, 0, 6, 5, 5, 7 },  // 6 has no text and is still offered
        { 7, 0, 6, 6, 6, 7 },  // and can be chosen
        { 24, 0, 192, 173, 173, 193 }, { 0, 5, 4, -1, 999, 0 },  // first after last: an empty menu
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        MenuUser user;
        user.choose = c.choose;
        EXPECT_EQ(Qrn_Module::PopMenuQrnPar(c.kind, c.first, c.last, 300, 200), c.result);
        EXPECT_EQ(user.offered.size(), c.offered);
        EXPECT_EQ(user.at, QPoint(300, 200));
    }
    MenuUser user;
    Qrn_Module::PopMenuQrnPar(24, 172, 174, 0, 0);
    EXPECT_EQ(user.offered, (QStringList { "-10.0 dB", "-9.5 dB", "-9.0 dB" }));
}
