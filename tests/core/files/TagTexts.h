#pragma once
#include <QByteArray>
#include <QList>

#include "files/FileKinds.h"

// What a user may type into an object's name that spells a tag of its kind's records: the record's
// own tags, with and without digits, its bank's tags, the inner tags of its whole form, the tags of
// the sections of its segmented form, and the clipboard wrapper's.
namespace TagTexts {

struct Text
{
    QByteArray text;
    bool ownRecordTag;  // a tag of the kind's own record: the record would end (or start) there
};

inline QList<QByteArray> sectionTags(int kind)
{
    switch (kind) {
    case 138:
        return { "Prog*Comm>", "<Prog*Comm", "<Qrn**Data", "Layer*Dat>000", "<Layer*Dat001", "<InfoPages",
            "VirParTab>" };
    case 155:
        return { "Set**BASE>", "<Set**BASE", "Set****FX>", "<Set****FX", "Set**Zone>000", "<Set**Zone000" };
    case 156:
        return { "FXCh*Data>", "<FXCh*Data", "FXBX*Data>00", "<FXBX*Data00" };
    default:
        return {};
    }
}

inline QList<Text> Of(const FileKinds::Row &row)
{
    const QByteArray record(row.record), bank(row.bank);
    QList<Text> texts = {
        { record + '>', true },
        { '<' + record, true },
        { record + ">0005", true },
        { '<' + record + "0001", true },
        { bank + '>', false },
        { '<' + bank, false },
        { "D_a_t_a-->", false },
        { "<--D_a_t_a", false },
    };
    const NamedImage::WholeTags inner = FileKinds::WholeFormTags(row);
    if (!inner.opener.isEmpty()) {
        texts.append({ inner.opener.toByteArray(), false });
        texts.append({ inner.closer.toByteArray(), false });
        texts.append({ inner.closer.toByteArray() + inner.opener.toByteArray(), false });
    }
    for (const QByteArray &section : sectionTags(row.code))
        texts.append({ section, false });
    return texts;
}

}  // namespace TagTexts
