#pragma once
#include <QList>

#include "VPTPanel.h"

class QLineEdit;

// The add-parameter panel: a control source 1-126 without an info entry is picked from a list
// that shows how many layer parameters it drives (and which), described, and handed to the host.
class VPaddCont : public VPTPanel
{
    Q_OBJECT
public:
    explicit VPaddCont(QWidget *parent = nullptr);

    QList<qint64> AvailCont;
    QList<qint64> ParamNo;
    QList<qint64> LayerNo;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QmsGridControl *CntGrid = nullptr;
    QmsGridControl *ParGrid = nullptr;
    QLineEdit *EditF = nullptr;
    // Cleared by the host while it handles AddVP when it could not take the entry: the panel then
    // stays open with what the user typed.
    bool Taken = true;
    Button_Class *ExitOK = nullptr;
    Button_Class *ExitCancel = nullptr;

    // Covers the host at width x height (left and top are not read) and lists the free sources.
    void ShowMe(const QString &kind, qint64 left, qint64 top, qint64 width, qint64 height);
    void ExecuteMe() override;
    void InitializeMe();
    void DisplayPar(qint64 source);
    QString CntGrid_GetCaption(qint64 row, qint64 column) const;
    QString ParGrid_GetCaption(qint64 row, qint64 column) const;

signals:
    void AddVP(const QString &text, qint64 control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
