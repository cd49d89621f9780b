#pragma once
#include <gtest/gtest.h>

#include "fx/RecFX_Module.h"
#include "protocol/EditReads.h"
#include "setup/SetupEQSender.h"

// After each test the sends the editor has put off are dropped: an EQ edit's block goes out 100 ms
// later, and left pending it would reach the next test's instrument as a message that test never
// caused. So would a read of an edit buffer, or of an FX chain, asked again for want of an answer.
class DropPendingSends : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        SetupEQSender::Instance().TimerEQ().stop();
        EditReads::Forget();
        RecFX_Module::Close();
    }
};
