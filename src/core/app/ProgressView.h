#pragma once
#include <QString>

// What a long transfer needs of the window that shows its progress.
// Held by the protocol objects; the GUI implements it, tests record it.
class ProgressView
{
public:
    virtual ~ProgressView() = default;

    virtual void setStatusText(const QString &text) = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    // Close the view after the given delay in milliseconds (0 closes at once).
    virtual void closeAfter(int milliseconds) = 0;
    // The wait ended without the data (the instrument stayed silent): close without running what
    // was to follow. A view that has nothing to close ignores it.
    virtual void abandon() { }
};
