#pragma once
#include <QMainWindow>
#include <array>

#include "controls/MenuHandlerWindow.h"

class Button_Class;
class QLabel;
class QMenuBar;
class SetProgCont;

// The setup arrangement window ("Multi Loader"): one setup with its zone programs and every object
// they use, imported from the instrument, loaded from or saved to a setup arrangement file, and
// sent under a chosen setup ID. One at a time; closing it drops the arrangement.
class SetupLoaderWindow : public QMainWindow, public MenuHandlerWindow
{
    Q_OBJECT
public:
    static constexpr QSize kDesignSize { 903, 379 };
    static constexpr QPoint kContentAt { 7, 28 };
    // The answers of the load question, the buttons of the loading-mode dialog.
    enum LoadAnswer { kCancel = 0, kCustom = 1, kSendUnused = 2, kSendOriginal = 3 };

    SetupLoaderWindow();
    ~SetupLoaderWindow() override;

    SetProgCont *SetPrgC() const { return content_; }
    Button_Class *ButtF(int index) const { return buttons_.at(size_t(index)); }
    QLabel *SetLab() const { return label_; }
    Button_Class *ButtonO() const { return options_; }
    QWidget *Face() const { return centralWidget(); }
    bool Closed() const { return closed_; }

    void ShowMeX(qint64 setupId);
    void SaveSetup(qint64 setupId);
    void LoadSetup(qint64 setupId);
    // The question text for a loaded arrangement of setup id.
    static QString LoadQuestion(const QByteArray &name, qint64 id);

    bool MenuHandler(const QString &itemName) override;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showFront();

    SetProgCont *content_ = nullptr;
    std::array<Button_Class *, 4> buttons_ {};
    QLabel *label_ = nullptr;
    Button_Class *options_ = nullptr;
    bool closed_ = false;
};

// The window's shared menu bar, built once.
QMenuBar *MenuBarSetLoad();
// The open window, else a new hidden one.
SetupLoaderWindow &SetupLoader();
