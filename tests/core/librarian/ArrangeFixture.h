#pragma once
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "app/ViewRegistry.h"
#include "librarian/ObjSelect.h"
#include "librarian/SetupArrangeClass.h"
#include "model/VyxClass.h"

// Arrangements built as the windows build them, from an object set of their own, compared with a
// factory set of their own.
class ArrangeFixture
{
public:
    ArrangeFixture()
        : objects(std::make_unique<VyxClass>())
        , factory(std::make_unique<VyxClass>())
        , sa(std::make_unique<SetupArrangeClass>())
    {
        ViewRegistry::Register<SetupArrangeClass::FactorySource>(factorySource);
    }
    ~ArrangeFixture() { ViewRegistry::Withdraw<SetupArrangeClass::FactorySource>(factorySource); }

    static constexpr int kFXMode = 280;  // a layer's FX mode byte

    // A program of the given layers that uses no chain and no algorithm until told to.
    ObjProgramClass &program(VyxClass &set, int id, int layers, const QByteArray &name = "Prg")
    {
        ObjProgramClass &p = set.Program(id);
        p.CopyFrom(ObjProgramTestImages::unlinked(layers, name));
        for (int n = 0; n < layers; ++n)
            fxMode(p, n, 0);
        return p;
    }
    static void fxMode(ObjProgramClass &p, int layer, int mode)
    {
        p.DATA[ObjProgramClass::OF_Layer(layer) + kFXMode] = char(mode);
    }
    static void chain(VyxClass &set, int id, const QByteArray &name, char fill = '\x05', int size = 120)
    {
        set.FXXChain(id).CopyFrom(name.leftJustified(20, '\0') + QByteArray(size, fill));
    }
    static void alg(VyxClass &set, int id, char fill)
    {
        set.Alg(id).CopyFrom(QByteArray(ObjAlgClass::kImageSize, fill));
    }
    static QByteArray setupOf(const QList<int> &programs, const QByteArray &name = "Stage")
    {
        QList<QByteArray> zones;
        for (int p : programs)
            zones.append(ObjSetupTestImages::zone({ {}, 0, p }));
        return ObjSetupTestImages::setup(zones, name);
    }

    // The setup arrangement window's load from the object set.
    void collectSetup(const QByteArray &setupImage)
    {
        sa->DepList = &list;
        sa->Reset();
        sa->ObjSet.CopyFrom(setupImage);
        for (int z = 0; z < qMin<qint64>(sa->ObjSet.FUN_Zone_Count(), 16); ++z)
            sa->Ad__Zone(*objects, z, sa->ObjSet.FUN_Zone_Program(z));
        shown();
    }
    // The program arrangement window's load of a stored program into a slot.
    void collectProgram(int slot, int id)
    {
        sa->SetNo = sa->PrgId = id;
        sa->mCHAN = slot;
        sa->DepList = &list;
        sa->Reset();
        sa->ObjPrg[size_t(slot)].CopyFrom(objects->Program(id).DATA);
        sa->Ad__ProgramEdit(*objects, slot);
        shown();
    }
    // The setup arrangement window's load of a file.
    void importSetup(const QByteArray &text)
    {
        sa = std::make_unique<SetupArrangeClass>();
        sa->ArrData = text;
        ObjSetupClass setup;
        setup.U_Format_STP(text);
        sa->DepList = &list;
        sa->Reset();
        sa->ObjSet.CopyFrom(setup.DATA);
        for (int z = 0; z < qMin<qint64>(setup.FUN_Zone_Count(), 16); ++z)
            sa->Im__Zone(z, setup.FUN_Zone_Program(z));
        shown();
    }
    void importProgram(int slot, const QByteArray &text)
    {
        sa = std::make_unique<SetupArrangeClass>();
        sa->ArrData = text;
        sa->mCHAN = slot;
        sa->DepList = &list;
        sa->Reset();
        sa->ObjPrg[size_t(slot)].U_Format_PRG(text);
        sa->Im__ProgramEdit(slot);
        shown();
    }
    void shown()
    {
        sa->EditSelectAll(true);
        list.visible = true;
    }

    // Each row as "kind|source|new|name|mark".
    QStringList rows() const
    {
        QStringList r;
        for (const auto &row : list.rows)
            r << QStringList { row.cells[1], row.cells[2], row.cells[3], row.cells[4], row.cells[5] }.join(
                '|');
        return r;
    }
    int rowOf(const QString &label) const
    {
        for (int r = 0; r < list.rows.size(); ++r) {
            if (list.rows[r].cells[1] == label)
                return r;
        }
        return -1;
    }

    std::unique_ptr<VyxClass> objects;
    std::unique_ptr<VyxClass> factory;
    std::unique_ptr<SetupArrangeClass> sa;
    DependencyList list;

private:
    // The factory set the arrangements see is the fixture's own.
    struct OwnFactory : SetupArrangeClass::FactorySource
    {
        explicit OwnFactory(ArrangeFixture &fixture) : fixture(fixture) {}
        VyxClass *FactorySet() override { return fixture.factory.get(); }
        ArrangeFixture &fixture;
    } factorySource { *this };
};

// A picker that answers from a queue and records what it was shown.
class FakePicker : public ObjSelectPicker
{
public:
    FakePicker() { ObjSelectPicker::install(this); }
    ~FakePicker() override { ObjSelectPicker::install(nullptr); }
    qint64 ShowMe(SetupArrangeClass &, const QString &kind, qint64 current, const QString &name) override
    {
        shown << QStringLiteral("%1|%2|%3").arg(kind).arg(current).arg(name);
        return answers.isEmpty() ? -1 : answers.takeFirst();
    }
    QList<qint64> answers;
    QStringList shown;
};
