#pragma once
#include "app/Global_Module.h"
#include "protocol/EditReads.h"
#include "protocol/SpoolClass.h"

// On line with a short reply wait while it stands: an unanswered edit-buffer read is asked again
// after each wait, three times, then given up. Once it goes, the reads are forgotten and the editor
// is off line with its own reply wait.
class RepeatedReads
{
public:
    explicit RepeatedReads(int wait_ms)
    {
        SpoolClass::ReplyTimeout_ms = wait_ms;
        Global_Module::offline = true;  // the system's name: true while on line
    }
    ~RepeatedReads()
    {
        Global_Module::offline = false;
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
        EditReads::Forget();
    }
    RepeatedReads(const RepeatedReads &) = delete;
    RepeatedReads &operator=(const RepeatedReads &) = delete;

    // The instruments an edit made while its block is asked for is tried against.
    enum class Instrument { AtOnce, Slow, Silent };
    struct Kind
    {
        const char *what;
        Instrument kind;
    };
    static constexpr Kind kInstruments[] = { { "answers at once", Instrument::AtOnce },
        { "answers after 1.5 reply waits", Instrument::Slow },
        { "falls silent past the last repeat", Instrument::Silent } };
};
