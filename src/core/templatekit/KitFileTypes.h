/*
 * Holds the single ".vyt" file type: Type() returns null until _Initialize has run, and running it
 * again destroys the object handed out before.
 */
#pragma once
#include <memory>

#include "app/FileType.h"

// The file type of template-kit panels.
namespace KitFileTypes {

inline std::unique_ptr<FileType> type;

inline void _Initialize()
{
    type = std::make_unique<FileType>();
    type->SetName(QStringLiteral("application/vyx vyt"));
    type->SetExtensions(QStringLiteral("vyt"));
    type->SetImported(true);
    type->FilterText();
}

inline FileType *Type() { return type.get(); }

}  // namespace KitFileTypes
