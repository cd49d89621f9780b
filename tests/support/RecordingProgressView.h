#pragma once
#include <QStringList>

#include "app/ProgressView.h"

// Keeps every status line and the last maximum, value and close request.
class RecordingProgressView : public ProgressView
{
public:
    void setStatusText(const QString &text) override { texts.append(text); }
    void setMaximum(int m) override { maximum = m; }
    void setValue(int v) override { value = v; }
    void closeAfter(int ms) override { closedAfter = ms; }

    QStringList texts;
    int maximum = -1;
    int value = -1;
    int closedAfter = -1;  // -1: never asked to close
};
