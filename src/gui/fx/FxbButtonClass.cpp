/*
 * Draws one FX box button and turns a mouse release, Return or Enter into Click. The pressed
 * picture shows while either mValue or mDown is set, so releasing the mouse does not undo a
 * selection.
 */
#include "FxbButtonClass.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "fx/FXPresetNamesPainting.h"

FxbButtonClass::FxbButtonClass(QWidget *parent) : QWidget(parent) {}

// Set the width first: centring counts 5.5 pixels per UTF-8 byte, so ten bytes on 185 pixels give
// (185 - 55) / 2 = 65.
void FxbButtonClass::setCaption(const QString &text)
{
    mCaption = text;
    if (NotCentered)
        CapLeft = 6;
    else
        CapLeft = qint64(qint32(double(width()) - double(text.toUtf8().size()) * 5.5)) / 2;
    reDraw(false);
}

void FxbButtonClass::SetValue(bool selected)
{
    mValue = selected;
    reDraw(false);
}

void FxbButtonClass::reDraw(bool)
{
    update();
}

void FxbButtonClass::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit Click();
    event->ignore();
}

void FxbButtonClass::mousePressEvent(QMouseEvent *event)
{
    mDown = true;
    repaint();
    event->accept();
}

void FxbButtonClass::mouseReleaseEvent(QMouseEvent *)
{
    mDown = false;
    repaint();
    emit Click();
}

void FxbButtonClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (mValue || mDown)
        FXPresetNamesModule::FXP_PicDn(g, mCaption, mTypeCaption);
    else
        FXPresetNamesModule::FXP_PicUp(g, mCaption, mTypeCaption);
}
