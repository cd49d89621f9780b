#pragma once
#include <QString>

// What the speech queue needs of a speech engine. The GUI installs one that drives the platform's
// text-to-speech; with none installed (or no engine on the machine) speaking is silent.
class Speaker
{
public:
    virtual ~Speaker() = default;
    virtual void speak(const QString &text) = 0;

    static Speaker *current();
    static void install(Speaker *speaker);
};
