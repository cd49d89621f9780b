#pragma once
#include <QMainWindow>
#include <array>

#include "controls/MenuHandlerWindow.h"

class Button_Class;
class ProgCont;
class QLabel;
class QMenuBar;

// The "Program Loader" window: one program with every object it depends on, in its content
// container. The menus reach it through three entry points; each writes the container's channel
// and program first and then runs the container's operations.
class ProgramLoaderWindow : public QMainWindow, public MenuHandlerWindow
{
    Q_OBJECT
public:
    explicit ProgramLoaderWindow(QWidget *parent = nullptr);
    ~ProgramLoaderWindow() override;

    // The open window, or null.
    static ProgramLoaderWindow *Open();
    // Installs the window's services: the engine's destination picker and the edit-buffer receive.
    static void Install();

    void LoadProgram(qint64 prgID, qint64 channel);
    void SaveProgram(qint64 prgID, qint64 channel);
    void ShowMeX(qint64 channel, qint64 prgID);

    ProgCont *ArrPrgC() const { return container_; }
    Button_Class *ButtF(int index) const { return buttons_[size_t(index)]; }
    QLabel *SetLab() const { return label_; }
    Button_Class *ButtonO() const { return options_; }
    QWidget *Content() const { return centralWidget(); }

    // The menu commands by item name; true when the item is one of this window's.
    bool MenuHandler(const QString &itemName) override;
    // The caption of the loading question for a file's text and the program read from it.
    static QString LoadCaption(const QByteArray &fileText, const QByteArray &programName);

    // Closed and about to be deleted: the next use makes a new window.
    bool Closed() const { return closed_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void front();
    void contentResized();

    ProgCont *container_ = nullptr;
    std::array<Button_Class *, 5> buttons_ {};
    QLabel *label_ = nullptr;
    Button_Class *options_ = nullptr;
    bool closed_ = false;
};

// The one window, made hidden on first use; a closed window is gone.
ProgramLoaderWindow &ProgramLoader();

// The window's File and MIDI bar, one for the whole run: every window of this kind shows it.
QMenuBar *MenuBarPrgLoad();
