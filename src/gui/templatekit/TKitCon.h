#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "ParameterKIT.h"

// The design canvas of the template kit: its macro controls, numbered densely from 0 (controls
// 0 .. CntCount - 1 are the design; members past it are hidden and kept for reuse), how the mouse
// selects, moves, copies and deletes them, and the template files they are saved to and loaded from.
class TKitCon : public QWidget
{
    Q_OBJECT
public:
    explicit TKitCon(QWidget *parent = nullptr);
    ~TKitCon() override;

    qint64 CntCount = 0;
    qint64 Cur_TK = 0;
    std::unique_ptr<ParameterKIT> CopyKit;
    QString xDefaultExt, xDialogTitle, xFILEFilter, xFileName;
    qint64 Cur_X = 0, Cur_Y = 0;
    bool MovePark = false;

    // Member i of the control set; null for a number without one.
    ParameterKIT *ParK(qint64 i) const;
    qint64 Members() const { return members_.size(); }

    // Control 0 as a fresh knob, the layer-parameter names loaded, one control in the design.
    void Event_Open();
    void AddControl(bool flag);
    void SetControl(qint64 n);
    void MakeNew();
    void NewProject();

    // TKitCon_Edit.cpp
    static void CarbonOne(const ParameterKIT &source, ParameterKIT &destination);
    void DelControl(qint64 i);
    void CopyControl(qint64 i);
    void PasteControl();

    // TKitCon_Mouse.cpp
    void ParK_MouseIn(ParameterKIT *c);
    void ParK_Right_Click(ParameterKIT *c);
    void ParK_ShowMenu(ParameterKIT *c);
    bool Event_MouseDown(qint64 x, qint64 y, Qt::KeyboardModifiers modifiers);
    void Event_MouseDrag(qint64 x, qint64 y);
    void Event_MouseUp(qint64 x, qint64 y);
    // A pop-up of the items (read up to the first empty one, "-" a separator) at a screen point;
    // the index of the chosen item, or -1.
    static qint64 KitPopMenu(const QStringList &items, qint64 x, qint64 y);

    // TKitCon_Files.cpp
    QByteArray Kit_CollectAll(bool *ok = nullptr) const;
    // Rebuilds controls 0, 1, 2 ... from a template text; the number read, or -1 when the text was
    // refused (the user is told why and the design stays).
    qint64 Kit_GetAll(const QByteArray &source);
    void Kit_Set_FileDial(int mode, const QString &name);
    QString Kit_ShowMeOpen(const QString &mode, const QString &suggested);
    void Kit_Load();
    void Kit_Load_As();
    bool Kit_Save(const QByteArray &text);
    void Kit_Save_As();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ParameterKIT *newMember();
    void fresh(ParameterKIT &c);
    QList<ParameterKIT *> members_;
};
