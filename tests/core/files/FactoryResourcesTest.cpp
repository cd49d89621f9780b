// Every object the bundle ships decodes cleanly and shows the same wherever it is shown: the store's
// image, the edit buffer a window works on and the setup pages read one and the same object.
#include "FilesFixture.h"
#include "files/FileKinds.h"
#include "files/SectionReader.h"
#include "model/FXChainLayout.h"
#include "model/VyxSetupClass.h"
#include "protocol/ObjectKinds.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupDefinitions.h"
#include "setup/SetupZoneUnpack.h"

namespace {

using namespace ObjectKinds;

class FactoryResources : public FilesFixture
{
protected:
    // The whole bundle as the first start takes it, with both expansion boards installed.
    void loadAll()
    {
        Grand_Module::GRANDEXP = true;
        Velk_64_Module::VELK64 = true;
        for (const FileKinds::Row &row : FileKinds::kRows) {
            if (row.code == kFXPreset) {
                ASSERT_TRUE(Preset_Module::Load_Factory_FXPresets(store()));
            } else if (row.code != kSample) {
                ASSERT_TRUE(Preset_Module::Load_Factory(store(), row.code)) << row.plural;
            }
        }
        Preset_Module::Load_Extras();
    }
    template <typename Each>
    static void forEach(int kind, Each each)
    {
        const FileKinds::Row &row = *FileKinds::Find(kind);
        for (int id = 1; id < VyxClass::kChainEntries; ++id)
            if ((kind == kFXChain || id < VyxClass::kStoreEntries) && FileKinds::Present(store(), row, id)) {
                SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(row.plural)).arg(id).toStdString());
                each(id);
            }
    }
};

}  // namespace

TEST_F(FactoryResources, EveryFileReadsStrictlyAndEveryKindHasObjects)
{
    loadAll();
    EXPECT_TRUE(Diagnostics::lines().filter(" damaged").isEmpty()) << Diagnostics::lines().join('\n').toStdString();
    for (const FileKinds::Row &row : FileKinds::kRows) {
        if (row.code == kSample)
            continue;
        int objects = 0;
        forEach(row.code, [&](int id) {
            ++objects;
            const QByteArray record = FileKinds::Record(store(), row, id);
            EXPECT_EQ(FileKinds::Damage(row, record.mid(14, record.size() - 28)), QString());
        });
        EXPECT_GT(objects, 0) << row.plural;
    }
}

TEST_F(FactoryResources, SetupsAreWholeAndLookTheSameInTheStoreAndTheEditBuffer)
{
    loadAll();
    forEach(kSetup, [&](int id) {
        const ObjSetupClass &s = store().Setup(id);
        const qint64 zones = s.FUN_Zone_Count();
        ASSERT_GE(zones, 1);
        ASSERT_LE(zones, 16);
        EXPECT_EQ(s.OF_Zone(zones), s.DATA.size());  // the zones fill the image exactly

        // The setup window's edit buffer, as the store's setup reaches it.
        Diagnostics::clear();
        VyxSetupClass edit;
        edit.Set_Base(s.Name(), s.DATA.mid(ObjSetupClass::kBaseOffset, ObjSetupClass::kBaseLength));
        EXPECT_EQ(edit.NoOfZones, zones);
        for (int z = 0; z < zones; ++z) {
            SCOPED_TRACE(z);
            const QByteArray block = s.GET_ZONE(z);
            edit.Set_Zone(z, block);
            const qint64 program = s.FUN_Zone_Program(z);
            const std::array<qint64, 5> strip
                = { program >> 8, program & 0xFF, uchar(block[18]), uchar(block[19]), s.FUN_Zone_Channel(z) };
            EXPECT_EQ(edit.ZoneSumValues(z), strip);
            EXPECT_GE(s.FUN_Zone_Channel(z), 1);
            EXPECT_LE(s.FUN_Zone_Channel(z), 16);
            EXPECT_LE(uchar(block[18]), uchar(block[19]));
            EXPECT_TRUE(store().Program(int(program)).OK()) << "zone program " << program;
            EXPECT_TRUE(New_SetupModule::APL_Setup_Zone(z, block));
            // Every value of the zone page lies inside its control's range: a curve that is
            // named, velocities that play, volumes that are not silenced.
            for (const ParamDef &def : New_SetupModule::kZoneDefinitions) {
                const qint64 v = New_SetupModule::STP_PAR[size_t(z)][size_t(def.number)];
                EXPECT_GE(v, def.min) << def.caption;
                EXPECT_LE(v, def.max) << def.caption;
            }
            EXPECT_EQ(New_SetupModule::STP_PAR[size_t(z)][34], 0);
            EXPECT_EQ(New_SetupModule::STP_PAR[size_t(z)][35], 127);
        }
        EXPECT_TRUE(Diagnostics::lines().isEmpty()) << Diagnostics::lines().join('\n').toStdString();
    });
}

TEST_F(FactoryResources, ProgramsChainsAndAlgorithmsHaveTheirKindsShape)
{
    loadAll();
    forEach(kProgram, [&](int id) {
        const ObjProgramClass &p = store().Program(id);
        ASSERT_GE(p.FUN_Layer_Count(), 1);
        ASSERT_LE(p.FUN_Layer_Count(), ObjProgramClass::kMaxLayers);
        EXPECT_EQ(p.OF_PAD() + p.Len_PAD(), p.DATA.size());
        for (qint64 n = 0; n < p.FUN_Layer_Count(); ++n)
            EXPECT_EQ(p.GET_Layer(n).size(), ObjProgramClass::kLayerLength);
        EXPECT_FALSE(p.Name().trimmed().isEmpty());
    });
    forEach(kFXChain, [&](int id) {
        const FXChainLayout::Boxes boxes = FXChainLayout::WalkBoxes(store().FXXChain(id).DATA);
        EXPECT_EQ(boxes.count, boxes.declared);
        EXPECT_LE(boxes.infoOffset, store().FXXChain(id).DATA.size());
    });
    forEach(kAlgorithm, [&](int id) { EXPECT_EQ(store().Alg(id).DATA.size(), ObjAlgClass::kImageSize); });
}

// A factory text with a damaged record among whole ones gives its whole records; the damaged one
// is left out with a line in the log, and no message is shown.
TEST_F(FactoryResources, ADamagedFactoryTextGivesItsWholeRecords)
{
    const QString own = QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("Resources"));
    ASSERT_TRUE(QDir().mkpath(own));
    const auto record = [](int id, const QByteArray &image) {
        const QByteArray n = FileKinds::Digits(id);
        return "Alg**Data>" + n + image + "<Alg**Data" + n;
    };
    const QByteArray a1 = QByteArray(24, '\x11'), a3 = QByteArray(24, '\x33');
    write(own + QStringLiteral("/VyxK_AlgData.dat"), record(1, a1) + record(2, QByteArray(40, '\x22')) + record(3, a3));
    Preset_Module::ForgetResources();
    Diagnostics::clear();
    const bool loaded = Preset_Module::Load_Factory(store(), kAlgorithm);
    QDir(own).removeRecursively();
    Preset_Module::ForgetResources();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(store().Alg(1).DATA, a1);
    EXPECT_FALSE(store().Alg(2).OK());
    EXPECT_EQ(store().Alg(3).DATA, a3);
    EXPECT_EQ(Diagnostics::lines().filter("left out record 2 is damaged").size(), 1)
        << Diagnostics::lines().join('\n').toStdString();
    EXPECT_TRUE(ui.messages.isEmpty());
}
