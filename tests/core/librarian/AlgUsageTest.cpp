#include <gtest/gtest.h>

#include "StoreStandIn.h"
#include "app/Declaration_Module.h"
#include "librarian/Property_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// A stored program whose layers use the given algorithms.
void storeProgram(VyxClass &store, int id, const QByteArray &name, const QList<int> &algorithms)
{
    QByteArray image(ObjProgramClass::OF_Layer(algorithms.size()) + 1, '\0');
    image.replace(0, name.size(), name);
    image[ObjProgramClass::kLayerCountByte] = char(algorithms.size());
    for (int n = 0; n < algorithms.size(); ++n) {
        // The algorithm number is split into two bytes: 600 is stored as 2 and 88.
        image[ObjProgramClass::OF_Layer(n) + ObjProgramClass::kLayerAlgHigh] = char(algorithms[n] / 256);
        image[ObjProgramClass::OF_Layer(n) + ObjProgramClass::kLayerAlgLow] = char(algorithms[n] % 256);
    }
    // The first 20 bytes are the name and go in as the second argument, so a name must not be
    // longer.
    store.Program(id).PUT(image.mid(20), image.left(20));
}

// False marks the table invalid. It is set before and after each test, as the flag is static and
// would carry one store's table into the next test.
class AlgUsage : public ::testing::Test
{
protected:
    void SetUp() override { Property_Module::ResetAlgInPrograms = false; }
    void TearDown() override { Property_Module::ResetAlgInPrograms = false; }
    StoreStandIn standIn;
    // Refers into standIn, which must therefore be declared first.
    VyxClass &store = standIn.Store();
};

}  // namespace

// Rows by program and layer; the table is read from the store once and kept until it is marked
// invalid, with progress told for every program read.
TEST_F(AlgUsage, ListsProgramLayersFromTheKeptTable)
{
    storeProgram(store, 12, "Name", { 3, 600 });
    storeProgram(store, 2560, "Last", { 600, 600 });
    QStringList rows;
    int progress = 0;
    Property_Module::FindAlgInPrograms(600, rows, [&progress](int) { ++progress; });
    EXPECT_EQ(rows, QStringList({ "0012  Name:  Layer 2", "2560  Last:  Layer 1", "2560  Last:  Layer 2" }));
    // Progress counts every ID up to 2560, not just the two programs stored.
    EXPECT_EQ(progress, 2560);
    EXPECT_TRUE(Property_Module::ResetAlgInPrograms);

    // Storing a program does not invalidate the table, so the count stays at 3 until the flag is
    // cleared.
    storeProgram(store, 13, "New", { 600 });
    rows.clear();
    Property_Module::FindAlgInPrograms(600, rows);
    EXPECT_EQ(rows.size(), 3);
    Property_Module::ResetAlgInPrograms = false;
    rows.clear();
    Property_Module::FindAlgInPrograms(600, rows);
    EXPECT_EQ(rows.size(), 4);

    rows.clear();
    Property_Module::FindAlgInPrograms(0, rows);
    EXPECT_TRUE(rows.isEmpty());
}
