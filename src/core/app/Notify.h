#pragma once
#include <QObject>
#include <QString>

// The one hub through which the core tells the screen that something changed.
// Windows connect to the signals they show; the core never asks whether a window is open.
// Each kind of change has its own signal; add one here when a new kind appears.
class Notify : public QObject
{
    Q_OBJECT
public:
    static Notify &instance();

signals:
    // A line for the status area of the main window or a progress window.
    void statusText(const QString &text);
    // The common block of the program in a channel's edit buffer changed.
    void programCommonChanged(int channel);
    // One layer of the program in a channel's edit buffer changed.
    void layerChanged(int channel, int layer);
    // One object of the store changed (received, stored, renamed, deleted).
    void storeObjectChanged(int kind, int id);

private:
    Notify() = default;
};

// Short accessor, as the rest of the core uses it: NOTIFY().statusText(...)
inline Notify &NOTIFY() { return Notify::instance(); }
