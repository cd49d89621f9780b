/*
 * Checks the drawing code shared by the controls: theme colours, bevels, skin pictures, knob
 * films, panel frames and the banner panel. Most tests paint into a QImage and compare single
 * pixels or whole areas with known colours or with a second way of drawing the same thing.
 * SkinPictures keeps state between calls, so the tests that depend on how a picture is obtained
 * call Reset before and after. The last test has no pixel checks: it builds a panel of real
 * controls and saves screenshots of it.
 */
#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "app/Folders.h"
#include "controls/Button_Class.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvGraphBase.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/LEDClass.h"
#include "controls/MoonPanelClass.h"
#include "controls/SkinPictures.h"
#include "controls/SkinPicturesFX.h"
#include "controls/SkinPicturesWindows.h"
#include "controls/Visual_Par_Module.h"
#include "params/HSlider.h"
#include "params/ParamGlass.h"
#include "params/ProgramControlTables.h"

using namespace ControlTestSupport;

namespace {

// Magenta marks pixels that the code under test did not paint, so a gap cannot pass for a dark
// skin colour.
QImage target(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::magenta);
    return img;
}

// Records what SetParamGlass does with a control's caption: the text is stored and each call
// counted, with no drawing that could alter the pixels being checked.
class CaptionedControl : public QmSVirPRGCont
{
public:
    bool EH_KeyDown(qint64, qint64, const QByteArray &) override { return true; }
    void SetCaption(const QByteArray &text) override
    {
        caption = text;
        ++captionsDrawn;
    }
    int captionsDrawn = 0;
};

}  // namespace

TEST(Theme, ColoursOverlaysAndParameterBackdrop)
{
    EXPECT_EQ(Global_Module::GetColor_EDIT(), QColor(0x14, 0x16, 0x18));
    EXPECT_EQ(Global_Module::GetColor_Envelope_Grid_Alt(), Global_Module::GetColor_Envelope_Draw_Alt());
    auto grid = Global_Module::SetGridColors(2);
    grid[3] = Qt::red;
    EXPECT_EQ(Global_Module::SetGridColors(2)[3], QColor(0xF8, 0xE2, 0xB1));   // a new array every call

    // The last argument works as transparency, not opacity: 0 gives a fully opaque dimmer and 255
    // a fully clear one.
    EXPECT_EQ(qAlpha(Global_Module::MakeDimmer(10, 10, 0).pixel(5, 5)), 255);
    EXPECT_EQ(qAlpha(Global_Module::MakeDimmer(10, 10, 255).pixel(5, 5)), 0);

    QImage main = target(80, 60), edit = target(80, 60);
    {
        // The block ends both painters before the images are compared; an image should not be read
        // while a painter is still active on it.
        QPainter a(&main), b(&edit);
        Global_Module::PaintBackground_MAIN(a, 80, 60);
        Global_Module::PaintBackground_EDIT(b, 0, 0, 80, 60);
    }
    EXPECT_EQ(main, edit);

    // The sheen leaves what lies under a white mask untouched: the lower part of the picture.
    QImage glassed = target(100, 100);
    // On black, any light the sheen adds shows as a nonzero pixel: row 2 must change and row 95
    // must not.
    glassed.fill(Qt::black);
    {
        QPainter g(&glassed);
        Global_Module::SetGlass_1(g, 0, 0, 100, 100, 46);
    }
    EXPECT_EQ(Pixel(glassed, 50, 95), 0x000000u);
    EXPECT_NE(Pixel(glassed, 50, 2), 0x000000u);

    QImage glass = target(200, 100);
    // The two marked pixels are the opposite corners of the control's area. It starts at (40, 25)
    // and measures 60 by 20, so its last pixel is (40 + 59, 25 + 19) = (99, 44).
    glass.setPixel(40, 25, qRgb(1, 2, 3));
    glass.setPixel(99, 44, qRgb(4, 5, 6));
    CaptionedControl control;
    control.ImageQ = target(60, 20);
    control.ImageQ.fill(Qt::black);
    control.Left = 40;
    control.Top = 25;
    control.width = 60;
    control.Height = 20;
    control.caption = "Cutoff";
    Global_Module::SetParamGlass(glass, control);
    // The area of the glass under the control is copied into ImageQ, replacing the black: (40, 25)
    // lands at (0, 0) and (99, 44) at (59, 19).
    EXPECT_EQ(Pixel(control.ImageQ, 0, 0), 0x010203u);
    EXPECT_EQ(Pixel(control.ImageQ, 59, 19), 0x040506u);
    // The new backdrop covers the old picture, so the caption has to be set again, exactly once.
    EXPECT_EQ(control.captionsDrawn, 1);
}

TEST(Theme, BevelBarOfTheSharedArtwork)
{
    Visual_Par_Module::LoadAllControlSupport();
    for (const auto *set : {&Visual_Par_Module::LedRd, &Visual_Par_Module::LedYem, &Visual_Par_Module::LedPi})
        for (const QImage &img : *set)
            EXPECT_FALSE(img.isNull());
    EXPECT_EQ(Visual_Par_Module::ContrLabSurf[0].size(), QSize(60, 14));
    // The second entry stays null after loading, so code that uses it must allow for an empty
    // image.
    EXPECT_TRUE(Visual_Par_Module::ContrLabSurf[1].isNull());

    const QImage b = Visual_Par_Module::DrawBevelGlobal(32, 14);
    // Here all four corners are clear, unlike the strip's own DrawBevel, which keeps the bottom
    // left one.
    for (const QPoint &c : {QPoint(0, 0), QPoint(31, 0), QPoint(31, 13), QPoint(0, 13)})
        EXPECT_EQ(qAlpha(b.pixel(c)), 0);
    // The top and left edges take the darker 0x463E40, the bottom and right ones the lighter
    // 0x76676B, which makes the bar look sunken.
    EXPECT_EQ(Pixel(b, 1, 1), 0x463E40u);
    EXPECT_EQ(Pixel(b, 1, 12), 0x463E40u);
    EXPECT_EQ(Pixel(b, 30, 12), 0x76676Bu);
    EXPECT_EQ(Pixel(b, 10, 0), 0x463E40u);
    EXPECT_EQ(Pixel(b, 10, 13), 0x76676Bu);
    EXPECT_EQ(Pixel(b, 31, 6), 0x76676Bu);
    // The index is the row, so the first two entries just fill places; the loop starts at 2. Each
    // channel grows by 3 a row, 5 + 3 * r: row 2 gives 11 (0x0B) and row 10 gives 35 (0x23). Rows
    // 11 and 12 then fall back to 0x1D and 0x1A.
    const quint32 rows[] = {0, 0x080808, 0x0B0B0B, 0x0E0E0E, 0x111111, 0x141414, 0x171717, 0x1A1A1A, 0x1D1D1D,
                            0x202020, 0x232323, 0x1D1D1D, 0x1A1A1A};
    for (int r = 2; r <= 12; ++r)
        EXPECT_EQ(Pixel(b, 15, r), rows[r]) << r;
}

TEST(Theme, MissingPictureFallsBackToAPlainOne)
{
    // An unknown name still yields a usable image, so callers can draw the result without a null
    // check.
    const QImage &unknown = SkinPictures::Get(QStringLiteral("NoSuchPicture"));
    EXPECT_FALSE(unknown.isNull());
    // The caller gives a bare name and FileName picks the extension, which differs from picture to
    // picture.
    EXPECT_EQ(SkinPictures::FileName(QStringLiteral("LCD_pic")), QStringLiteral("LCD_pic.jpg"));
    EXPECT_EQ(SkinPictures::FileName(QStringLiteral("IledR2")), QStringLiteral("IledR2.bmp"));
    EXPECT_EQ(SkinPictures::Get(QStringLiteral("Glass_1_Mask")).size(), QSize(607, 260));
    EXPECT_EQ(SkinPictures::Get(QStringLiteral("uOct127")).size(), QSize(269, 18));
}

// The pictures the algorithm window, the FX chain map, the librarians and the setup common page take
// by name are files of the skins folder,
// read as the loader's picture of that name; without the file the editor draws one of the same
// size, so the windows lay out alike either way.
TEST(Theme, PicturesTakenByNameComeFromTheSkinsFolder)
{
    // The sizes are written out here so that the file and the drawn replacement are each held to
    // the same fixed number, not just to each other.
    const struct
    {
        const char *name;
        QSize size;
    } pictures[] = {
        { "AlgBlockUp", { 50, 16 } },
        { "AlgBlockDn", { 50, 16 } },
        { "AlgBlock1111", { 46, 12 } },
        { "AlgBlock211", { 46, 12 } },
        { "AlgBlock121", { 46, 12 } },
        { "AlgBlock31", { 46, 12 } },
        { "AlgBlock112", { 46, 12 } },
        { "AlgBlock22", { 46, 12 } },
        { "AlgBlock13", { 46, 12 } },
        { "AlgBlock4", { 46, 12 } },
        { "PipeH", { 1, 3 } },
        { "PipeV", { 3, 1 } },
        { "AlgBoxLeft", { 4, 22 } },
        { "AlgBoxMid", { 70, 22 } },
        { "AlgBoxRight", { 4, 22 } },
        { "Arrowright_Lib", { 12, 11 } },
        { "ArrowRedLeft", { 24, 10 } },
        { "Arrowright", { 28, 22 } },
        { "Arrowleft", { 28, 22 } },
        { "Arrowright_X", { 40, 12 } },
        { "FXBoxSlot", { 60, 18 } },
        { "RibbonPic", { 380, 20 } },
    };
    // Drops what earlier tests left behind, so each picture is obtained afresh.
    SkinPictures::Reset();
    for (const auto &p : pictures) {
        const QString name = QString::fromLatin1(p.name);
        SCOPED_TRACE(p.name);
        const QString file = Folders::resources() + QStringLiteral("/skins/") + SkinPictures::FileName(name);
        const QImage read(file);
        ASSERT_FALSE(read.isNull()) << file.toStdString();
        // QImage equality includes the pixel format, so the file's image is converted to the
        // loader's format before the comparison.
        EXPECT_EQ(SkinPictures::Get(name), read.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        EXPECT_EQ(read.size(), p.size);
        // The drawn pictures are split between two sources: a null image from the first means that
        // the name belongs to the second.
        const QImage drawn = SkinPicturesWindows::Draw(name);
        EXPECT_EQ((drawn.isNull() ? SkinPicturesFX::Draw(name) : drawn).size(), p.size);
    }
    SkinPictures::Reset();
}

// A knob frame asked for alone is pixel for pixel the cell the whole film shows, whether the film
// was made before or not, and the first, middle and last frames all turn the pointer.
TEST(Theme, KnobFramesAreTheFilmsCells)
{
    for (const char *film : { "Knob_Halvorne_Filmstrip", "Knob_H_film", "Knob_H_Pan_film" }) {
        const QString name = QString::fromLatin1(film);
        for (bool filmFirst : { false, true }) {
            SkinPictures::Reset();
            if (filmFirst)
                SkinPictures::Get(name);
            for (int frame : { 0, 1, 32, 63, 64 }) {
                // Cells are 50 pixels wide at a pitch of 51, leaving one column between frames.
                // Frame 64 therefore starts at x 3264.
                const QRect cell(51 * frame, 0, 50, 50);
                // The single frame is asked for before the Get on the next line, because Get makes
                // the whole film.
                const QImage alone = SkinPictures::Frame(name, frame, cell);
                EXPECT_EQ(alone, SkinPictures::Get(name).copy(cell)) << film << " frame " << frame;
                EXPECT_EQ(alone.size(), QSize(50, 50));
            }
        }
        // Comparing the end frames shows that the pointer moves; equal cells alone would also pass
        // if each frame were the same picture.
        EXPECT_NE(SkinPictures::Frame(name, 0, QRect(0, 0, 50, 50)),
            SkinPictures::Frame(name, 64, QRect(51 * 64, 0, 50, 50)));
    }
    SkinPictures::Reset();
}

TEST(SkinFrames, CornersEdgesAndParts)
{
    const QImage &tl = SkinPictures::Get(QStringLiteral("MVPanelTL"));
    QImage full = target(120, 80), group = target(120, 80);
    // The two calls take different routes to the same frame, so the images must match pixel for
    // pixel.
    Graphics_Module::PunchSkin_PB(full);
    Graphics_Module::PunchGroupSkin(group, 99, 1);
    EXPECT_EQ(full, group);
    // The corners are placed last; their transparent parts show the cleared background.
    EXPECT_EQ(Pixel(full, 0, 0), qAlpha(tl.pixel(0, 0)) == 0 ? 0x141618u : Pixel(tl, 0, 0));
    // The middle of the panel shows the centre picture shifted by 50 columns: x 60 in the panel is
    // x 10 in MVPanelM.
    EXPECT_EQ(Pixel(full, 60, 40), Pixel(SkinPictures::Get(QStringLiteral("MVPanelM")), 10, 40));

    QImage left = target(120, 80), right = target(120, 80);
    // The one-sided frames share their outer half with the full frame. The inner half of the left
    // one must differ, since it has no right edge there.
    Graphics_Module::PunchSkinPBL(left);
    Graphics_Module::PunchSkinPBR(right);
    EXPECT_EQ(left.copy(0, 0, 60, 80), full.copy(0, 0, 60, 80));
    EXPECT_EQ(right.copy(60, 0, 60, 80), full.copy(60, 0, 60, 80));
    EXPECT_NE(left.copy(60, 0, 60, 80), full.copy(60, 0, 60, 80));

    QImage rack = target(200, 100);
    Graphics_Module::PunchFxcSkin(rack);
    // The rack frame is light along the top and left and black along the right and bottom. At the
    // top right corner, (199, 0), the light line wins.
    EXPECT_EQ(Pixel(rack, 100, 0), 0x575C63u);
    EXPECT_EQ(Pixel(rack, 0, 50), 0x575C63u);
    EXPECT_EQ(Pixel(rack, 199, 50), 0x000000u);
    EXPECT_EQ(Pixel(rack, 100, 99), 0x000000u);
    EXPECT_EQ(Pixel(rack, 199, 0), 0x575C63u);
}

TEST(MoonPanelClass, BannerIsPaintedOnceAndOffersItsPicture)
{
    QWidget window;
    window.resize(950, 80);
    auto *banner = new MoonPanelClass(&window);
    banner->setGeometry(12, 2, 923, 56);
    banner->Caption = QStringLiteral("PROGRAM COMMON");
    banner->Textsize = 12;
    banner->CapLeft = 26;
    banner->CapTop = 21;
    banner->PaintMore = true;
    int opened = 0;
    // The handler is connected before the window is shown, because OpenME has already been sent
    // once when show returns. It paints straight into Gg, the panel's own picture, and its painter
    // ends with the lambda.
    QObject::connect(banner, &MoonPanelClass::OpenME, [&] {
        ++opened;
        QPainter g(&banner->Gg);
        g.drawImage(0, 0, SkinPictures::Get(QStringLiteral("MVPanel_PCL")));
        // The right cap is placed from the picture's width: 923 - 22 = 901.
        g.drawImage(banner->Gg.width() - 22, 0, SkinPictures::Get(QStringLiteral("MVPanel_PCR")));
    });
    window.show();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(banner->Gg.size(), QSize(923, 56));
    // Widening the banner must not rebuild Gg, which would lose what the handler painted; it keeps
    // its size of 923 by 56.
    banner->resize(940, 56);
    EXPECT_EQ(banner->Gg.size(), QSize(923, 56));
    SaveScreenshot(*banner, QStringLiteral("group_panel"));

    MoonPanelClass bare;
    bare.Style = 3;
    bare.Punch(100, 30, false);
    // This copy keeps the first result when the second Punch repaints Gg. With Style 3 neither
    // GlassAmt nor the last argument may change the picture.
    const QImage one = bare.Gg;
    bare.GlassAmt = 50;
    bare.Punch(100, 30, true);
    EXPECT_EQ(one, bare.Gg);
}

// Nothing here compares pixels. The test passes if the controls can be built, filled and painted
// together, and the saved pictures are for looking at.
TEST(Screenshots, ControlKindsAndAComposedPanel)
{
    Visual_Par_Module::LoadAllControlSupport();
    QWidget panel;
    panel.resize(940, 260);
    panel.setAutoFillBackground(true);
    // A fixed background keeps the desktop's colours out of the screenshots; it is the same colour
    // that GetColor_EDIT returns.
    panel.setStyleSheet(QStringLiteral("background:#141618"));
    auto *skin = new MoonPanelClass(&panel);
    skin->setGeometry(0, 0, 940, 260);
    skin->Caption = QStringLiteral("ENVELOPES");
    skin->Textsize = 11;
    skin->CapLeft = 22;
    skin->CapTop = 24;

    auto *amp = new EnvAmpClass(&panel);
    amp->MaxX = 255;
    amp->MaxY = 100;
    amp->setGeometry(20, 40, 446, 100);
    auto *gen = new EnvClass(&panel);
    gen->MaxX = 255;
    gen->MaxY = 200;
    gen->setGeometry(476, 40, 446, 100);
    EnvASRClass *asrs[2];
    for (int i = 0; i < 2; ++i) {
        asrs[i] = new EnvASRClass(&panel);
        asrs[i]->MaxX = 249;
        asrs[i]->MaxY = 100;
        asrs[i]->AltCol = i == 1;
        // The two graphs stand at x 20 and 235, which leaves 10 pixels between them at a width of
        // 205. The second one uses the alternate colours.
        asrs[i]->setGeometry(20 + 215 * i, 150, 205, 48);
    }
    EnvASRClass *asr = asrs[0], *asr2 = asrs[1];
    auto *slider = new HSlider(&panel);
    slider->setGeometry(470, 160, 130, 12);
    slider->setMax(251);
    slider->setMin(133);
    // The limits come first so that 200 falls within a range already set, 133 to 251.
    slider->setValue(200);
    auto *mute = new LEDClass(&panel);
    mute->Typex = 5;
    mute->setGeometry(620, 161, 14, 10);
    mute->SetValue(1);
    auto *solo = new LEDClass(&panel);
    solo->Typex = 4;
    solo->setGeometry(640, 161, 14, 10);
    auto *write = new Button_Class(&panel);
    write->Style = 0;
    write->FontSize = 11;
    write->Caption = QStringLiteral("Write");
    write->setGeometry(840, 215, 70, 20);
    auto *close = new Button_Class(&panel);
    close->Style = 87;
    close->FontSize = 11;
    close->Caption = QStringLiteral("Send");
    close->setGeometry(760, 215, 70, 20);
    panel.show();

    // Envelope points are numbered from 1, so entry 0 of each table is never read.
    const qint64 times[] = {0, 20, 35, 60, 90, 40, 70, 120};
    const qint64 amps[] = {0, 100, 85, 70, 60, 40, 15, 0};
    const qint64 gens[] = {100, 190, 150, 120, 100, 80, 60, 100};
    for (int i = 1; i <= 7; ++i) {
        amp->SetValueX(i, times[i]);
        amp->SetValueY(i, amps[i]);
        // The times are read backwards to give the second graph a different shape: point 1 gets
        // times[7] + 10 = 130 and point 7 gets times[1] + 10 = 30.
        gen->SetValueX(i, times[8 - i] + 10);
        gen->SetValueY(i, gens[i]);
    }
    // Paint_Me comes after all the points are set, so the graph is drawn from the complete
    // envelope.
    amp->Paint_Me(true);
    gen->Paint_Me(true);
    asr->SetValueX(1, 40);
    asr->SetValueX(2, 90);
    asr->SetValueX(3, 150);
    asr->Paint_Me(true);
    // The first point at 0 and the second at 200 show a shape with no initial length beside the
    // even one above.
    asr2->SetValueX(1, 0);
    asr2->SetValueX(2, 200);
    asr2->SetValueX(3, 80);
    asr2->Paint_Me(true);

    SaveScreenshot(panel, QStringLiteral("panel_composite"));
    SaveScreenshot(*amp, QStringLiteral("envelope_amp"));
    SaveScreenshot(*gen, QStringLiteral("envelope_general"));
    SaveScreenshot(*asr, QStringLiteral("envelope_asr"));
    SaveScreenshot(*slider, QStringLiteral("slider"));
    QWidget leds;
    leds.resize(80, 14);
    leds.setAutoFillBackground(true);
    leds.setStyleSheet(QStringLiteral("background:#141618"));
    // One LED of each type from 0 to 5 in a row, with the odd types lit, so the picture shows both
    // states.
    for (int t = 0; t <= 5; ++t) {
        auto *led = new LEDClass(&leds);
        led->Typex = t;
        led->setGeometry(2 + 13 * t, 2, 14, 10);
        led->SetValue(t % 2);
    }
    leds.show();
    SaveScreenshot(leds, QStringLiteral("leds"));
    SUCCEED();
}
