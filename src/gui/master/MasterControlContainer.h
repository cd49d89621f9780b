#pragma once
#include <QImage>

#include "params/DrawnControlContainer.h"

// A framed drawn-control container of the master windows: the group frame under the controls and
// the fixed captions over them. The frame is built at the container's size and again only when
// that size changes.
class MasterControlContainer : public DrawnControlContainer
{
public:
    MasterControlContainer(const ParamPage &page, std::initializer_list<Caption> captions, QWidget *parent);

protected:
    void PaintBackdrop(QPainter &p) override;

private:
    QImage frame_;
};
