#pragma once
#include <QMainWindow>
#include <QPointer>

class QAction;
class QScrollBar;
class TKitCon;
class TKitProp;

// The template kit designer: the design canvas above, the property panel below, and a menu bar
// of its own. One window for the run; closing it only hides it, so the design survives.
class TKitWindow : public QMainWindow
{
    Q_OBJECT
public:
    TKitWindow();
    ~TKitWindow() override;

    // The window made so far, or null.
    static TKitWindow *Existing();
    // Opens the design and the panel on its first control; once, after construction.
    void Open();

    QScrollBar *ScrollB() const { return scroll_; }
    TKitCon *KitC() const { return canvas_; }
    TKitProp *TKitP() const { return panel_; }
    // The item of that name in the window's menu bar.
    QAction *MenuItem(const QString &name) const;
    QAction *ViewHidePanel() const { return MenuItem(QStringLiteral("ViewHidePanel")); }

    // Runs the command of a menu item of the window; false for a name it has none for.
    bool MenuCommand(const QString &name);

    // The canvas above the panel, the panel across the window's width.
    void ResizeMe();
    void ScrollB_ValueChanged(int value);
    bool _ViewHidePanel_Action();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class Background;
    Background *content_ = nullptr;
    QScrollBar *scroll_ = nullptr;
    TKitCon *canvas_ = nullptr;
    TKitProp *panel_ = nullptr;
};

// The designer window, made (and shown) on first use.
TKitWindow &TKit();
