#pragma once
#include "ObjectNames.h"

// Names as the editor's object store holds them. IDs outside the
// store's arrays, or no store at all, give nothing; the store is never indexed out of range.
class StoreObjectNames : public ObjectNames
{
public:
    std::optional<QByteArray> name(Kind kind, qint64 id) const override;

    // Where the object-name labels read names: the ObjectNames a test registered in the store's
    // place (ViewRegistry), else the editor's object store.
    static const ObjectNames &Shown();
};
