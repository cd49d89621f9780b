#pragma once
#include <QByteArray>
#include <QtGlobal>

// Reads the fields of a received master block by offset, in the encodings the instrument uses.
// Nothing is ever read past the block's end: such a read gives 0 and marks the reader failed.
class MasterBlockReader
{
public:
    explicit MasterBlockReader(const QByteArray &block)
        : block_(block)
    {
    }

    bool covers(int offset) const { return offset >= 0 && offset < block_.size(); }
    bool failed() const { return failed_; }

    int byte(int n) const
    {
        if (!covers(n)) {
            failed_ = true;
            return 0;
        }
        return uchar(block_[n]);
    }
    // High byte first.
    qint64 word(int n) const { return byte(n) * 256 + byte(n + 1); }
    // The low byte as a signed value, negative when the high byte has its top bit set.
    qint64 signedMidi(int n) const { return byte(n) > 127 ? byte(n + 1) - 256 : byte(n + 1); }
    // The EQ and compressor form: any non-zero high byte makes the low byte negative.
    qint64 signedEQ(int n) const { return byte(n) > 0 ? byte(n + 1) - 256 : byte(n + 1); }
    // An aux send: -1 (follow the program) when the high byte has its top bit set.
    qint64 send(int n) const { return byte(n) > 127 ? -1 : byte(n + 1); }
    qint64 low(int n) const { return byte(n + 1); }

private:
    const QByteArray &block_;
    mutable bool failed_ = false;
};
