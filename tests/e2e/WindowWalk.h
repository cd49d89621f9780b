#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/Diagnostics.h"
#include "controls/Button_Class.h"

// Opens windows one path at a time and photographs what each path opened under the path's name
// (modal windows while they wait, then cancelled), and tells which opened window or log line is a
// placeholder rather than the real thing.
class WindowWalk
{
public:
    using Shot = std::function<void(QWidget &, const QString &)>;
    explicit WindowWalk(Shot shot);
    ~WindowWalk();

    struct Opened
    {
        QStringList windows;  // the names of the screenshots taken
        QStringList placeholders;  // what showed or was logged instead of a real window
        QString missing;  // the pop-up menu item looked for and not offered
        QStringList cut;  // texts of the opened windows their control is too small for
        QStringList outside;  // controls that stand beyond the rectangle of their parent
        QStringList undrawn;  // buttons shown where they draw nothing at all
    };
    // Runs the opener, photographs every window it showed as `path` (then path_2, ...) and closes
    // them again unless `keepOpen`.
    Opened open(const QString &path, const std::function<void()> &opener, bool keepOpen = false);
    // Like open, with every pop-up menu the opener shows answered by its item whose caption begins
    // with `item` (submenus searched too); `missing` tells when no menu offered one.
    Opened openFromMenu(const QString &path, const std::function<void()> &opener, const QString &item);

    // Answers the modal windows of the next paths after their photograph instead of cancelling
    // them: true when it answered, so that a path can go on past a question to the window behind.
    std::function<bool(QWidget &)> answerModal;

    // Waits until what the editor and the instrument say to each other has settled (a reply to
    // what a window asked for as it opened) before the windows a path left shown are photographed;
    // nothing when unset.
    std::function<void()> quiet;

    // A modal window other paths are walked inside: left open and not photographed again.
    void Keep(QWidget *host) { kept_.insert(host); }

    // The text of a window or log line that marks a placeholder; empty when there is none.
    static QString placeholderIn(const QWidget &w);
    static bool isPlaceholderText(const QString &text);

    // Every caption and value text of a window that its control cannot show whole, measured with
    // the font the control draws it in: labels, buttons, check boxes, combo boxes (every row),
    // list and table cells and headings, the captions of the drawn buttons, the words of the
    // routing-mode buttons and the values of the drawn value fields (at the smallest size a field
    // shrinks its value to). Each line names the control, the text, the width it needs and the
    // width it has.
    static QStringList cutTexts(const QWidget &window);
    // Every shown control of a window that reaches beyond its parent's rectangle, where it is
    // drawn cut (the contents of scroll areas, which scroll, excepted; a control parked wholly
    // beyond its parent draws nothing and is not one).
    static QStringList drawnOutside(const QWidget &window);
    // Every shown button of a window (push buttons, tick boxes, drawn and routing-mode buttons)
    // that paints not a single pixel: on screen it is missing, though it is there to be clicked.
    static QStringList undrawnButtons(const QWidget &window);

    // The command items of a menu bar, each with its path: menu title, submenu titles and caption
    // joined by "_", without the "&" marks or outer blanks ("File_Load Vyx Data File").
    struct Item
    {
        QString path;
        QAction *action;
    };
    static QList<Item> itemsOf(const QMenuBar &bar);

    // The visible drawn button of a window with that caption; null when there is none.
    static Button_Class *buttonOf(const QWidget &window, const QString &caption);
    // Clicks the value field of a parameter where a musician clicks to open its chooser, on the
    // first shown drawn page of `window` that holds it; false when no page shows it.
    static bool clickField(const QWidget &window, int parameter);
    // An answer for answerModal: the shown push button of the window with that caption, clicked.
    static std::function<bool(QWidget &)> answerWith(const QString &caption);
    // The item of a pop-up menu or its submenus whose caption begins with `caption`.
    static QAction *itemOf(const QMenu &menu, const QString &caption);

private:
    static QSet<QWidget *> shownWindows();
    void take(QWidget &w);
    void modalTick();

    // Forgets a window once it is gone: a window made later at its address is another one.
    void forgetWhenDestroyed(QWidget &w);

    Shot shot_;
    QTimer modal_;
    std::unique_ptr<QObject> pathWatch_;  // the connections of the path running
    std::unique_ptr<QObject> showWatch_;  // windows shown while a path runs, however briefly
    QString path_;
    Opened opened_;
    QStringList taken_;
    QSet<QWidget *> windowsTaken_;
    QSet<QWidget *> before_;  // the windows shown when the path began
    QSet<QWidget *> kept_;  // photographed once per path, however long they stay
};
