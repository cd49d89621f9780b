#include "PopMenuAlgFun.h"

#include <QAction>
#include <QMenu>

#include "algorithm/Alg_Fun_Module.h"
#include "controls/PopupMenu.h"

namespace Alg_Fun_Module {

namespace {

struct NoDumpWhileOpen
{
    NoDumpWhileOpen() { NoDump = true; }
    ~NoDumpWhileOpen() { NoDump = false; }
};

}  // namespace

void PopMenuAlgFun(qint64 block, qint64 x, qint64 y)
{
    const NoDumpWhileOpen guard;
    const FunctionMenu functions = BuildFunctionMenu(block);
    if (functions.items.isEmpty())
        return;
    QMenu menu;
    for (const FunctionMenuItem &item : functions.items) {
        if (item.separator)
            menu.addSeparator();
        else
            menu.addAction(item.text)->setData(item.tag);
    }
    const QAction *chosen = PopupMenu::exec(menu, QPoint(int(x), int(y)));
    if (!chosen || chosen->data().toLongLong() == 0)
        return;
    // "NONE" carries a tag no function holds, so it sets the block to function 0.
    ApplyFunctionChoice(block, functions.idOf(chosen->data().toLongLong()));
}

}  // namespace Alg_Fun_Module
