/*
 * Fixes the text format of a kit template and the rules for reading, refusing and storing it.
 * CollectTempCntr writes one control as a tagged record, Kit_CollectAll joins the records of a
 * design, and Kit_GetAll turns such text back into controls or into a refusal with no controls at
 * all. WriteRefusal is the counterpart on the saving side: an empty text means that the design may
 * be written. Values come back as texts even where they were written from numbers, so round trips
 * are compared by their bytes. The last tests cover copying settings and the file names and file
 * access around the format.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestData.h"
#include "templatekit/KitFiles.h"
#include "templatekit/KitSettings.h"
#include "templatekit/KitTemplate.h"
#include "templatekit/KitValue.h"

using namespace KitTemplate;

namespace {

// The stored count and the length of the target list are kept equal here. Target j names parameter
// 76 on layer j, counted from 0, so targets of one control differ only in their layer.
Control knob(const QString &caption, int targets)
{
    Control c { caption, qint64(0), qint64(100), qint64(3), qint64(targets), QRect(100, 0, 59, 100), {} };
    for (int j = 0; j < targets; ++j)
        c.Targets.append({ qint64(76), qint64(j), qint64(0), qint64(127), qint64(1) });
    return c;
}

}  // namespace

TEST(KitTemplate, RecordsAreTaggedWithTheirIndex)
{
    Control c = knob(QStringLiteral("Cut"), 1);
    // The bytes are compared literally because the tags are the format: the index stands after
    // both the opening and the closing tag of a record, and the target's maximum opens with
    // "ParMAX" but closes with "ParMax".
    EXPECT_EQ(CollectTempCntr(c, 7),
        QByteArray("<Control007<ControlCapCutControlCap><ControlMin0ControlMin><ControlMax100ControlMax>"
                   "<ControlLeft100ControlLeft><ControlTop0ControlTop><ControlWdh59ControlWdh>"
                   "<ControlHigh100ControlHigh><ControlType3ControlType><ParCount1ParCount>"
                   "<Parameter000<ParIndex76ParIndex><ParLayer0ParLayer><ParMin0ParMin>"
                   "<ParMAX127ParMax><ParAct1ParAct>Parameter>000Control>007"));
    // Thirteen targets run from 000 to 012. The index 1234 shows that three digits are a minimum
    // width: shorter numbers are padded with zeros, longer ones are not cut.
    c = knob(QString(), 13);
    const QByteArray text = CollectTempCntr(c, 1234);
    EXPECT_TRUE(text.startsWith("<Control1234"));
    EXPECT_TRUE(text.endsWith("Parameter>012Control>1234"));
    EXPECT_TRUE(text.contains("<Parameter012<ParIndex76"));
    EXPECT_EQ(IndexText(0), "000");
    EXPECT_EQ(IndexText(42), "042");
    EXPECT_EQ(IndexText(1000), "1000");
}

TEST(KitTemplate, TheExtractorTakesTheClosingTagAfterTheOpeningOne)
{
    struct Case
    {
        const char *source;
        const char *value;
    };
    // In "A><A12A>" the search for the closer starts behind the opener, so the leading "A>" is
    // ignored and "12" remains. In "xA>yy<A" nothing follows the opener, so the result is empty.
    // With two pairs, the first one counts.
    const Case cases[] = {
        { "<A12A>", "12" },
        { "A><A12A>", "12" },  // a closing tag before the opening one is passed over
        { "xA>yy<A", "" },  // and one only before it gives nothing
        { "<A1A><A2A>", "1" },
        { "", "" },
        { "<AA>", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(K_GET_DATA_FROM_FILE("<A", "A>", c.source), QByteArray(c.value));
    }
}

TEST(KitTemplate, ReadingTakesTextAsWrittenAndPositionsAsNumbers)
{
    const QByteArray source
        = "<Control000<ControlCapa ControlCap> bControlCap><ControlWdh60.9ControlWdh>"
          "<ControlHighControlHigh><ControlLeft-5ControlLeft><ControlMin0.5ControlMin>"
          "<ParCount2ParCount><Parameter000<ParIndex9ParIndex><ParMAX12ParMax>Parameter>000"
          "Control>000<Control001Control>001<Control003<ControlCapthreeControlCap>Control>003";
    const ReadResult r = Kit_GetAll(source);
    ASSERT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
    // Record 001 is empty: reading stops there, and record 003 is never reached.
    ASSERT_EQ(r.controls.size(), 1);
    const Control &c = r.controls[0];
    // The caption ends at the first closer after its opener, so " b" and the second closer are
    // dropped.
    EXPECT_EQ(c.Caption, QStringLiteral("a "));
    // The width 60.9 is cut to 60, the empty height reads as 0, and so does the top, which has no
    // tag at all.
    EXPECT_EQ(c.Bounds, QRect(-5, 0, 60, 0));
    EXPECT_EQ(c.Min, QVariant(QStringLiteral("0.5")));
    // The count of 2 decides how many targets there are, although only one target record is
    // present.
    ASSERT_EQ(c.Targets.size(), 2);
    EXPECT_EQ(c.Targets[0].PInx, QVariant(QStringLiteral("9")));
    EXPECT_EQ(c.Targets[0].PMax, QVariant(QStringLiteral("12")));
    EXPECT_EQ(c.Targets[1].PInx, QVariant(QStringLiteral("")));  // a missing target record reads empty

    // Positions and sizes far beyond any screen read as they stand, up to where a rectangle's far
    // edges would leave 32-bit numbers; beyond that, at the bound.
    const ReadResult far
        = Kit_GetAll("<Control000<ControlLeft2000000ControlLeft><ControlTop-1073741823ControlTop>"
                     "<ControlWdh5000000000ControlWdh><ControlHigh-1073741824ControlHigh>"
                     "Control>000");
    ASSERT_EQ(far.controls.size(), 1);
    // The bound keeps position plus size within an int: 1073741823 + 1073741823 - 1 is 2147483645,
    // and on the negative side -1073741823 - 1073741823 - 1 is -2147483647. The width 5000000000
    // and the height -1073741824 are therefore held at the bound, while the top of -1073741823
    // just fits.
    EXPECT_EQ(far.controls[0].Bounds, QRect(2000000, -1073741823, 1073741823, -1073741823));
}

TEST(KitTemplate, SavingThenReadingGivesTheSameBytes)
{
    QList<Control> controls;
    // The target counts cycle through 0, 1 and 2, so control 1 is sure to have the target changed
    // below. The accented letter checks that captions survive as text and not merely as ASCII.
    for (int i = 0; i < 1002; ++i)
        controls.append(knob(QStringLiteral("K%1 é").arg(i), i % 3));
    controls[1].Targets[0].PMin = QStringLiteral("0.5");
    controls[2].Min = QStringLiteral("");
    const QByteArray text = Kit_CollectAll(controls);
    const ReadResult r = Kit_GetAll(text);
    ASSERT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
    // Controls from 1000 on carry four-digit indexes, and are read as well.
    ASSERT_EQ(r.controls.size(), 1002);
    // Numbers such as the minimum 0 come back as the text "0", so the controls themselves would
    // not compare equal; their written bytes do.
    EXPECT_EQ(Kit_CollectAll(r.controls), text);
    EXPECT_EQ(r.controls[1].Targets[0].PMin, QVariant(QStringLiteral("0.5")));
    EXPECT_EQ(r.controls[1001].Caption, QStringLiteral("K1001 é"));
}

TEST(KitTemplate, FilesTheDesignCannotHoldAreRefusedNamingTheControl)
{
    // Puts the tested body into the second record, behind a sound first one. The refusals count
    // from 1, so record 001 has to be named as No. 2.
    const auto record = [](const char *body) {
        return QByteArray("<Control000<ControlCapxControlCap>Control>000<Control001") + body + "Control>001";
    };
    struct Case
    {
        QByteArray source;
        const char *refusal;
    };
    // The range 0 .. 1001 holds 1002 values, one more than allowed. Target numbers in the messages
    // count from 1 too, so Parameter000 is target 1.
    const Case cases[] = {
        { "", "The template holds no controls." },
        { "some text without records", "The template holds no controls." },
        { record("<ParCount402ParCount>"),
            "Control No. 2 of the template has 402 targets; a control holds at most 401." },
        { record("<ParCount1ParCount><Parameter000<ParIndex501ParIndex>Parameter>000"),
            "Control No. 2 of the template names layer parameter 501 in target 1; there is none." },
        { record("<ControlType0ControlType><ControlMin0ControlMin><ControlMax1001ControlMax>"),
            "Control No. 2 of the template ranges over more than 1001 values." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        const ReadResult r = Kit_GetAll(c.source);
        EXPECT_EQ(r.refusal, QString::fromLatin1(c.refusal));
        // The sound first control is not handed out either: a refused template yields nothing, so
        // no caller can end up with half a design.
        EXPECT_TRUE(r.controls.isEmpty());
    }
    QByteArray many;
    // The loop includes its end and so writes one record more than the limit. Each record needs
    // some content, because reading stops at an empty one before the limit would be reached.
    for (qint64 i = 0; i <= kMaxControls; ++i)
        many += "<Control" + IndexText(i) + "<ControlCapxControlCap>Control>" + IndexText(i);
    EXPECT_EQ(Kit_GetAll(many).refusal, QStringLiteral("The template holds more than 2000 controls."));
    // Within the limits: 401 targets, "none" as -1, a 1001-entry menu.
    const ReadResult fine
        = Kit_GetAll(record("<ParCount401ParCount><Parameter000<ParIndex-1ParIndex>Parameter>000"
                            "<ControlType0ControlType><ControlMax1000ControlMax>"));
    // The 400 targets without a record read as empty and are accepted. The missing minimum reads
    // as 0, so 0 .. 1000 is exactly 1001 values.
    EXPECT_TRUE(fine.refusal.isEmpty()) << fine.refusal.toStdString();
    EXPECT_EQ(fine.controls.size(), 2);
}

TEST(KitTemplate, TextsHoldingTheFilesTagsAreRefusedOnSavingAndReading)
{
    // A kit the editor would change at the next save and reopen: a caption holding the maximum's
    // opening tag, and a damaged file whose maximum runs into another control's text.
    for (const char *file :
        { "kit/caption-holding-the-maximum-tag.vyt", "kit/damaged-maximum-changes.vyt" }) {
        SCOPED_TRACE(file);
        const QByteArray source = TestData(QLatin1String(file));
        // An empty source would be refused too, but for holding no controls; this check separates
        // missing test data from a wrong refusal.
        ASSERT_FALSE(source.isEmpty());
        const ReadResult r = Kit_GetAll(source);
        EXPECT_EQ(r.refusal,
            QStringLiteral(
                "Control No. 1 of the template holds the text of a tag of the file in its caption or "
                "a value; the template was not loaded."));
        EXPECT_TRUE(r.controls.isEmpty());
    }

    struct Case
    {
        const char *what;
        Control control;
        bool writable;
    };
    // The first "<ControlMax" in the record would be the one inside the caption, so the maximum
    // would be read from there.
    Control capTag = knob(QStringLiteral("Level<ControlMax2000"), 1);
    Control capCloser = knob(QStringLiteral("a ControlCap> b"), 0);
    Control maxRecord = knob(QStringLiteral("Cut"), 0);
    // The closer carries index 000 although this control is written as record 001; it is refused
    // all the same.
    maxRecord.Max = QStringLiteral("5Control>000");
    Control targetTag = knob(QStringLiteral("Cut"), 1);
    targetTag.Targets[0].PMin = QStringLiteral("<ParMAX9");
    // Written, this reads back as the caption "a" and the minimum "5ControlCap><ControlMin", which
    // write the very same bytes again.
    Control shifted = knob(QStringLiteral("aControlCap><ControlMin5"), 0);
    // Since a second save gives identical bytes, comparing bytes cannot reveal this case; only
    // comparing the fields does.
    shifted.Min = QStringLiteral("");
    // The real caption opener comes before the one in the caption, and "<Parameter" without an
    // index opens no target record, so each field is still found where it was written.
    Control arrows = knob(QStringLiteral("<-> Mix <ControlCap <Parameter"), 1);
    arrows.Targets[0].PMax = QStringLiteral("1<");
    const Case cases[] = {
        { "another field's opener in the caption", capTag, false },
        { "the caption's own closer", capCloser, false },
        { "the control's closer in a value", maxRecord, false },
        { "a target field's opener in a target value", targetTag, false },
        { "a caption that shifts the next field", shifted, false },
        { "angle brackets and tag names that frame nothing", arrows, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The tested control comes second, so a refusal naming the wrong control would show.
        const QList<Control> controls { knob(QStringLiteral("First"), 2), c.control };
        const QString refusal = WriteRefusal(controls);
        if (c.writable) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            const ReadResult r = Kit_GetAll(Kit_CollectAll(controls));
            ASSERT_EQ(r.controls.size(), 2);
            EXPECT_EQ(Kit_CollectAll(r.controls), Kit_CollectAll(controls));
        } else {
            EXPECT_EQ(refusal,
                QStringLiteral("Control No. 2 holds the text of a tag of the template file in its "
                               "caption or a value, and would not read back; the template was not "
                               "saved."));
        }
    }
}

TEST(KitTemplate, SettingsCopyCarriesOnlyTheTargetsInUse)
{
    KitSettings a, b;
    a.Caption = QStringLiteral("A");
    a.PCount = QStringLiteral("1");
    a.PInx[0] = 5;
    b.PCount = 2;
    b.PInx[0] = 7;
    b.PInx[1] = 8;
    // The count stored as the text "1" limits the copy to slot 0, and Targets() reads that text as
    // a number.
    a.CopyOnto(b);
    EXPECT_EQ(b.Caption, QStringLiteral("A"));
    EXPECT_EQ(b.Targets(), 1);
    EXPECT_EQ(b.PInx[0], QVariant(5));
    EXPECT_EQ(b.PInx[1], QVariant(8));  // beyond the count: kept, and not part of the control
    a.PCount = 100000;
    // The stored count may be any number, for instance from a file; Targets() holds it at the 401
    // slots, so that loops running up to it stay inside the lists.
    EXPECT_EQ(a.Targets(), 401);
}

TEST(KitFiles, NamesAndFiles)
{
    // The ending is appended and does not replace another one, and it is recognised in capitals as
    // well. For loading, a name with another ending gives an empty text instead of a corrected
    // name.
    EXPECT_EQ(KitFiles::SaveName("/t/x.txt"), "/t/x.txt.vyt");
    EXPECT_EQ(KitFiles::SaveName("/t/x"), "/t/x.vyt");
    EXPECT_EQ(KitFiles::SaveName("/t/x.VYT"), "/t/x.VYT");
    EXPECT_EQ(KitFiles::AcceptedLoadName("/t/x.VYT"), "/t/x.VYT");
    EXPECT_EQ(KitFiles::AcceptedLoadName("/t/x.txt"), "");

    QTemporaryDir dir;
    const QString path = dir.filePath("k.vyt");
    ASSERT_TRUE(KitFiles::Kit_Save_File(path, "a much longer first text"));
    ASSERT_TRUE(KitFiles::Kit_Save_File(path, "short"));
    EXPECT_EQ(KitFiles::Kit_Open_File(path), QByteArray("short"));  // nothing of the longer file is left
    // A missing file reads as empty bytes, while an unreadable path gives no value at all, so
    // callers have to test the optional before they look at the bytes.
    EXPECT_EQ(KitFiles::Kit_Open_File(dir.filePath("missing.vyt")), QByteArray());
    EXPECT_FALSE(KitFiles::Kit_Open_File(dir.path()).has_value());  // a folder cannot be read
    // Saving does not create missing folders; it reports failure.
    EXPECT_FALSE(KitFiles::Kit_Save_File(dir.filePath("no/such/folder/k.vyt"), "x"));
}
