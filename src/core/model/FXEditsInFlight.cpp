#include "FXEditsInFlight.h"

#include <algorithm>

#include "FXParameterBlock.h"

void FXEditsInFlight::Edited(int index, qint64 value, bool sent)
{
    if (!sent)
        edits_.push_back({ index, value, kUnsent });
    else if (requests_ > 0)
        edits_.push_back({ index, value, requests_ });
}

void FXEditsInFlight::BlockSent()
{
    for (Edit &edit : edits_)
        if (edit.answersBefore == kUnsent)
            edit.answersBefore = requests_;
    std::erase_if(edits_, [](const Edit &edit) { return edit.answersBefore == 0; });
}

void FXEditsInFlight::Answered(QByteArray &block)
{
    if (requests_ > 0)
        --requests_;
    for (Edit &edit : edits_) {
        FXParameterBlock::Store(block, edit.index, edit.value);
        if (edit.answersBefore > 0)
            --edit.answersBefore;
    }
    std::erase_if(edits_, [](const Edit &edit) { return edit.answersBefore == 0; });
}

void FXEditsInFlight::Reset()
{
    requests_ = 0;
    edits_.clear();
}
