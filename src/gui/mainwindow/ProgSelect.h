#pragma once
#include <QByteArray>
#include <QList>
#include <QWidget>

#include "controls/SortList.h"

class QComboBox;
class QLabel;
class QmsGridControl;
class Button_Class;

// "Program Select": picks a stored program for the caller that opened it, a mixer channel ("CMix")
// or the current setup zone ("Szone"). A click on a row chooses at once; OK, a double click or
// Escape closes. The bank and category bars of the program browser embed into FrameBanks and
// FrameCats as their host kind 1 (OpenMe) and fill the grid through BankClicked and CategoryClicked.
class ProgSelectWindow : public QWidget
{
    Q_OBJECT

public:
    ProgSelectWindow();

    void ShowMe(const QByteArray &context, qint64 channel, qint64 value);
    void SelectPRG(qint64 id);
    void ResizeMe();
    // The host kind the embedded bars ask for: 1, the program select window.
    qint64 OpenMe() const { return 1; }
    void BankClicked(qint64 bank);
    void CategoryClicked(qint64 category);
    void BBank3_Click();
    void BOrg_Click(int index);
    void BLib_Click();

    qint64 MyChan = 0;
    QByteArray TypeX;
    qint64 mPN = 0;
    QList<qint64> SC = QList<qint64>(2561, 0);

    QLabel *Stat = nullptr;
    QmsGridControl *PRGSGrid = nullptr;
    QWidget *FrameView = nullptr;
    QWidget *FrameBanks = nullptr;
    QWidget *FrameCats = nullptr;
    Button_Class *BBank3 = nullptr;
    Button_Class *BOrg[4] = {};
    Button_Class *BLib = nullptr;
    Button_Class *ButOK = nullptr;
    QComboBox *SearC = nullptr;
    ::SortList SortList;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SearC_Change(int index);
};

// The single program select window, created on first use.
ProgSelectWindow &ProgSelect();
