#pragma once
#include <QStringList>
#include <functional>

#include "protocol/SpoolClass.h"
#include "protocol/SpoolView.h"

// Records what a send queue shows, as lines of one shared event log, so a test can check the
// order of what was sent and what was shown. View names the window it stands in for.
template <class View = SpoolView> class RecordingSpoolViewOf : public View
{
public:
    explicit RecordingSpoolViewOf(QStringList &log) : log_(log) {}

    void setStatusText(const QString &text) override
    {
        texts.append(text);
        log_.append(QStringLiteral("status ") + text);
        if (onStatus)
            onStatus(text);
    }
    void setMaximum(int m) override { maximum = m; }
    void setValue(int v) override { log_.append(QStringLiteral("value %1").arg(v)); }
    // Closes at once, as the window does when its timer fires.
    void closeAfter(int) override
    {
        log_.append(QStringLiteral("close"));
        SpoolClass::ViewClosed(this);
    }
    void showModal(bool hideRange) override { log_.append(hideRange ? "show without range" : "show"); }
    void hideWindow() override { log_.append(QStringLiteral("hide")); }

    QStringList texts;
    int maximum = -1;
    std::function<void(const QString &)> onStatus;

private:
    QStringList &log_;
};
using RecordingSpoolView = RecordingSpoolViewOf<>;
