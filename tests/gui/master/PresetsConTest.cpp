#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/MacModule.h"
#include "master/PresetsCon.h"

namespace {

// A record as the master EQ/compressor host makes it: a 128-byte space-filled name, 42 bytes.
QByteArray record(const char *name, char fill = '\x01')
{
    return QByteArray(name).leftJustified(PresetsCon::kNameSize, ' ', true) + QByteArray(42, fill);
}

// A panel with the master EQ/compressor host's answers, saving into a fresh preferences folder.
class Presets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        old = MacModule::app_pref_path;
        MacModule::app_pref_path = dir.path() + QLatin1Char('/');
        panel.SetFileName = [this] {
            ++asked;
            return QByteArray("VyxEqCompPresets.ini");
        };
        panel.SetHeader = [this] {
            ++asked;
            return QByteArray("EqComPrst*");
        };
        panel.HideMe = [this] { ++hidden; };
        panel.RecordSize = 170;
        panel.show();
    }
    void TearDown() override { MacModule::app_pref_path = old; }

    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < panel.LB()->count(); ++i)
            texts << panel.LB()->item(i)->text();
        return texts;
    }
    void press(int button) { QTest::mouseClick(panel.PushB(button), Qt::LeftButton); }
    QString file() const { return dir.path() + QStringLiteral("/VyxEqCompPresets.ini"); }

    QTemporaryDir dir;
    QString old;
    PresetsCon panel;
    int asked = 0;
    int hidden = 0;
};

}  // namespace

// Three records are saved back to back, 510 bytes, and read back as three rows.
TEST_F(Presets, SaveAndLoadRecordsBackToBack)
{
    for (const char *name : { "Default`", "  Warm  ", "Bright" })
        panel.DATACOL->Add(record(name));
    panel.SetMe();
    EXPECT_EQ(rows(), (QStringList { "Default`", "Warm", "Bright" }));
    panel.Load_Save(QStringLiteral("S"));
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    ASSERT_EQ(saved.size(), 510);
    EXPECT_EQ(saved.mid(0, 8), "Default`");
    EXPECT_EQ(saved.mid(170, 8), "  Warm  ");
    EXPECT_EQ(saved.mid(340, 6), "Bright");
    EXPECT_EQ(asked, 2);

    panel.DATACOL->Clear();
    panel.SetMe();
    panel.Load_Save(QStringLiteral("L"));
    EXPECT_EQ(rows(), (QStringList { "Default`", "Warm", "Bright" }));
    EXPECT_EQ(panel.DATACOL->Item(2), record("Bright"));

    // No file name: both events asked, no file touched.
    QFile::remove(file());
    panel.SetFileName = [this] {
        ++asked;
        return QByteArray();
    };
    asked = 0;
    panel.Load_Save(QStringLiteral("S"));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(QFile::exists(file()));
}

// Rows are striped from the top whatever they hold.
TEST_F(Presets, RowsAreStriped)
{
    QImage image(10, 30, QImage::Format_RGB32);
    QPainter g(&image);
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(PresetsCon::LB_CellBackgroundPaint(g, QRect(0, 10 * row, 10, 10), row));
    g.end();
    EXPECT_EQ(image.pixel(5, 5), qRgb(0xF1, 0xF6, 0xFE));
    EXPECT_EQ(image.pixel(5, 15), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(image.pixel(5, 25), qRgb(0xF1, 0xF6, 0xFE));
}

// The buttons add, delete, move and close; the leading defaults stay where they are.
TEST_F(Presets, ButtonsEditTheList)
{
    int made = 0;
    panel.AddItem = [&made] { return record(++made % 2 ? "A" : "B"); };
    for (int i = 0; i < 4; ++i)
        press(PresetsCon::kAdd);
    EXPECT_EQ(rows(), (QStringList { "A", "B", "A", "B" }));  // same names are kept twice

    press(PresetsCon::kDelete);  // nothing selected
    EXPECT_EQ(panel.DATACOL->Count(), 4);
    panel.LB()->setCurrentRow(1);
    press(PresetsCon::kDelete);
    EXPECT_EQ(rows(), (QStringList { "A", "A", "B" }));
    EXPECT_EQ(panel.LB()->currentRow(), 1);
    panel.LB()->setCurrentRow(2);
    press(PresetsCon::kUp);
    EXPECT_EQ(rows(), (QStringList { "A", "B", "A" }));
    EXPECT_EQ(panel.LB()->currentRow(), 1);
    press(PresetsCon::kDown);
    EXPECT_EQ(rows(), (QStringList { "A", "A", "B" }));
    EXPECT_EQ(panel.LB()->currentRow(), 2);

    panel.NumbOfDef = 2;
    panel.LB()->setCurrentRow(1);
    press(PresetsCon::kDelete);
    press(PresetsCon::kDown);
    EXPECT_EQ(rows(), (QStringList { "A", "A", "B" }));
    panel.LB()->setCurrentRow(2);
    press(PresetsCon::kDelete);  // the last row: nothing selected afterwards
    EXPECT_EQ(rows(), (QStringList { "A", "A" }));
    EXPECT_EQ(panel.LB()->currentRow(), -1);

    press(PresetsCon::kClose);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(panel.DATACOL->Count(), 2);

    panel.AddItem = nullptr;  // an unanswered AddItem adds nothing
    press(PresetsCon::kAdd);
    EXPECT_EQ(panel.DATACOL->Count(), 2);
}
