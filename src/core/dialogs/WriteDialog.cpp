/*
 * Supplies the write dialogs with labels, list rows and ID checks, and carries out the sending of
 * the small object kinds. The small kinds share no common type here, so withImage and withNewImage
 * pick the class from the kind code and pass the object to a generic callable. StoredName reads
 * the store through the first; SendObject builds an image through the second, has it checked,
 * sends it, and then looks at the store through the first to learn whether it was taken.
 */
#include "WriteDialog.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "dialogs/RangeDialog.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"

namespace WriteDialog {

namespace {

// clang-format off
constexpr ObjectKind kObjectKinds[] = {
    {112, "Song"},
    {133, "Keymap"},
    {158, "Sample data"},
    {163, "Shift Pattern"},
    {164, "Velocity Pattern"},
    {103, "Intonation Table"},
};
// clang-format on

constexpr int kMostCategories = 128;

// Calls f with the store's image of the kind at id; false for an unknown kind.
template <typename F> bool withImage(VyxClass &store, qint64 kind, int id, F &&f)
{
    // Each case passes f an object of a different class, so f has to be a generic lambda. A new
    // kind needs a case here, one in withNewImage and a row in kObjectKinds, because SendObject
    // uses all three.
    switch (kind) {
    case 112:
        f(store.Song(id));
        return true;
    case 133:
        f(store.KeyMap(id));
        return true;
    case 158:
        f(store.Sample(id));
        return true;
    case 163:
        f(store.Patt_Shift(id));
        return true;
    case 164:
        f(store.Patt_Vel(id));
        return true;
    case 103:
        f(store.Patt_Int(id));
        return true;
    default:
        return false;
    }
}

// Calls f with a new, empty image of the kind's class; false for an unknown kind.
template <typename F> bool withNewImage(qint64 kind, F &&f)
{
    // The image lives only inside its case, so f must not keep a reference to it.
    switch (kind) {
    case 112: {
        ObjSongClass i;
        f(i);
        return true;
    }
    case 133: {
        ObjKeyMapClass i;
        f(i);
        return true;
    }
    case 158: {
        ObjSampleClass i;
        f(i);
        return true;
    }
    case 163: {
        ObjPatShiftClass i;
        f(i);
        return true;
    }
    case 164: {
        ObjPatVelClass i;
        f(i);
        return true;
    }
    case 103: {
        ObjPatIntClass i;
        f(i);
        return true;
    }
    default:
        return false;
    }
}

QString categoryName(const Program_Banks_Module::CategoryNames &names, qint64 index)
{
    // A category index outside the table gives an empty cell and no read past the end.
    return index >= 0 && index < qint64(names.size()) ? names[size_t(index)] : QString();
}

}  // namespace

BankSlot Split(qint64 id)
{
    // Division truncates toward zero, so without this guard ID -200 would land in bank -1.
    if (id < 1)
        return { 0, 0 };
    // IDs count from 1, hence the shift by one before dividing and back after the remainder: 129
    // gives 128 / 128 = bank 1 and 128 % 128 + 1 = number 1. Target(1, 1) leads back to 129.
    return { (id - 1) / kBankSize, (id - 1) % kBankSize + 1 };
}

QString Destination(qint64 id)
{
    return QStringLiteral("As ID# %1").arg(id);
}

QString ProgramDestination(qint64 id)
{
    return Vyx_Program_Setup_Module::BANKNOPROGNO(id) + Destination(id);
}

std::optional<qint64> TypedId(const QString &text, qint64 highest)
{
    const qint64 n = RangeDialog::FieldValue(text);
    if (n < 1 || n > highest)
        return std::nullopt;
    return n;
}

QByteArray WriteName(const QString &text)
{
    // Latin-1 holds one byte per character, so cutting by bytes cannot split a character.
    QByteArray name = text.toLatin1().left(kNameBytes);
    MacModule::NameStrN(name, kNameBytes);
    return name;
}

QStringList MainCategories()
{
    QStringList names;
    for (const QString &name : Program_Banks_Module::CategoryPrg_M) {
        // The first empty name ends the menu even if names follow it, so a row in the menu has the
        // same index as in the table.
        if (name.isEmpty() || names.size() >= kMostCategories)
            break;
        names << name;
    }
    return names;
}

QStringList ProgramRow(VyxClass &store, qint64 id)
{
    const BankSlot slot = Split(id);
    const QString number = Program_Banks_Module::BankNameSM(slot.bank) + QStringLiteral(": ")
        + QStringLiteral("%1").arg(slot.number, 3, 10, QLatin1Char('0'));
    const ObjProgramClass &program = store.Program(int(id));
    const qint64 main = program.CatM();
    const qint64 sub = program.CatS();
    // The main category picks the row of the sub category table, so it is checked before it is
    // used as an index; categoryName checks the sub index within that row.
    const QString subName = main >= 0 && main < Program_Banks_Module::kCategoryRows
        ? categoryName(Program_Banks_Module::CategoryPrg_S[size_t(main)], sub)
        : QString();
    return { number, QString::fromLatin1(program.Name()),
        categoryName(Program_Banks_Module::CategoryPrg_M, main), subName };
}

QStringList SetupRow(VyxClass &store, qint64 id)
{
    // The list may ask for IDs the store has no slot for. These still get their number, with an
    // empty name.
    const bool held = id >= 0 && id < VyxClass::kStoreEntries;
    return { QString::number(id), held ? QString::fromLatin1(store.Setup(int(id)).Name()) : QString() };
}

const ObjectKind *FindObjectKind(qint64 kind)
{
    for (const ObjectKind &k : kObjectKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

QString ObjectTitle(qint64 kind)
{
    const ObjectKind *k = FindObjectKind(kind);
    return QStringLiteral("Save ") + QLatin1String(k ? k->word : "") + QStringLiteral(" to the Vyx");
}

QByteArray StoredName(VyxClass &store, qint64 kind, qint64 id)
{
    QByteArray name;
    if (id >= 0 && id < VyxClass::kStoreEntries)
        withImage(store, kind, int(id), [&name](auto &image) { name = image.Name(); });
    return name;
}

bool SendObject(qint64 kind, qint64 id, const QByteArray &data, const QByteArray &name)
{
    // ID 0 and IDs past the store are skipped and still give true. False is kept for an image that
    // does not read back, so true is no proof that something was sent.
    if (id < 1 || id >= VyxClass::kStoreEntries)
        return true;
    bool sent = true;
    withNewImage(kind, [&](auto &image) {
        // The rename follows the copy so that the new name replaces the one that came with the
        // data.
        image.Constructor();
        image.CopyFrom(data);
        image.ReName(name.left(kNameBytes));
        // An object the data folder would not give back is not sent: the instrument and the store
        // keep what they hold.
        if (!image.DATA.isEmpty()
            && !Write_Module::ReadsBack(int(kind), id, image.DATA, QLatin1String(FindObjectKind(kind)->word))) {
            // The return below leaves only the lambda, so the refusal is carried out through this
            // variable.
            sent = false;
            return;
        }
        image.SendMe(int(id));
        // The store takes the image only once the instrument has saved it; then the lists hear.
        VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
        // Without the check for empty data, an image with nothing in it would match an empty slot
        // and announce a change that never took place.
        if (store && !image.DATA.isEmpty())
            withImage(*store, kind, int(id), [&](auto &stored) {
                // SendMe gives no result here, so success is judged by comparing bytes. Data that
                // the store already held also matches and is announced.
                if (stored.DATA == image.DATA)
                    emit NOTIFY().storeObjectChanged(int(kind), int(id));
            });
    });
    return sent;
}

}  // namespace WriteDialog
