#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

class ObjFXChainClass;

// The stored FX chains grouped by the kinds of effect their boxes run: 17 categories, each a list
// of chain IDs in ascending order, a chain standing once for every box whose type code falls into
// the category. The lists are built once per run, at the first request: chains stored later
// join them at the next start.
namespace FXC_Sort_Module {

inline constexpr int kCategories = 17;

// True once the lists have been built; they are built once per run.
inline bool U__sorted = false;

// The name of category 1-17 as its button shows it; empty for any other number.
QString GetFXCatName(qint64 number);

// The four-character type codes of the boxes of a stored chain image, box 0 first; nothing when
// the image cannot be read whole or holds more boxes than a chain can.
std::optional<QList<QByteArray>> BoxTypeCodes(const QByteArray &image);

// Builds the lists from the object store, the first time only.
void Sort_FX_boxes();

// A copy of the IDs of the named category (building the lists first when needed); nothing for a
// name that is not one of the 17.
std::optional<QList<qint64>> Get_FXBoxType(const QString &name);

// Forgets the lists (tests).
void Reset();

}  // namespace FXC_Sort_Module
