#pragma once
#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include "RecordingRecFXView.h"
#include "RecordingUserInterface.h"

// Resets every global the dispatcher and the send queue read, so each test starts as the editor
// does after start-up: a fresh dispatcher, no queue, nothing pending, nothing sent.
class ProtocolFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingUserInterface ui;
    RecordingRecFXView recFXWindow;
};

class FIFOClass;
class VirtualMidiPeer;

// The same, with the editor's instrument ports open on an in-process device: what the editor
// sends is taken from there.
class WiredProtocolFixture : public ProtocolFixture
{
protected:
    void SetUp() override;

    FIFOClass &fifo();
    // The messages sent since the last call, oldest first, as hex.
    QStringList sent();

    VirtualMidiPeer *peer = nullptr;
};

// An edit-protocol message: F0 07 0F 00 type bank number where sub idx op, `dataSize` data bytes
// (01 02 03 ...) and F7.
QByteArray editMessage(int type, int id, int where, int sub, int idx, int op, int dataSize = 0);
// The same with the given data bytes (F7 appended).
QByteArray editMessageWith(int type, int id, int where, int sub, int idx, int op, const QByteArray &data);
