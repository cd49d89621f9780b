#pragma once
#include <QWidget>

class Button_Class;
class QLabel;
class QLineEdit;

// An overlay a window lays over itself to let the user type a new name for one object: the
// window is dimmed and a skinned panel shows the name, selected, with Cancel and OK. A confirmed
// new name is handed to the host with the kind and number the host gave; the host renames.
class RenameContainer : public QWidget
{
    Q_OBJECT
public:
    explicit RenameContainer(QWidget *parent = nullptr);

    qint64 GlassAmt = 0;
    QString TypeX;
    qint64 PatchNum = 0;
    QString nText;

    QWidget *BarCan4 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLineEdit *EditF = nullptr;
    Button_Class *ExitCancel = nullptr;
    Button_Class *ExitOK = nullptr;

    void ShowMe(const QString &kind, const QString &name, qint64 left, qint64 top, qint64 width, qint64 height,
                qint64 number, qint64 panelWidth);
    void HideMe();
    void ExecuteMe();

signals:
    void RenameObj(const QString &kind, qint64 number, const QString &name);
    void OnHide();
    void OnShow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

};
