/*
 * Builds small dark windows holding the selector buttons, number selector, note strip and labels,
 * and saves a picture of each under a fixed name. The test compares nothing itself; the pictures
 * are there to be looked at. Each block makes its host, adds and sets up the controls, shows the
 * host and then saves it, while the channel buttons also need the global program data filled in
 * beforehand.
 */
#include <gtest/gtest.h>

#include "ControlTestSupport.h"
#include "app/Declaration_Module.h"
#include "controls/ButtonChanClass.h"
#include "params/JustCont.h"
#include "controls/LabelClass.h"
#include "controls/LayButtonClass.h"
#include "controls/NoteIndClass.h"
#include "model/Vyx_Program_Setup_Module.h"

using namespace ControlTestSupport;

namespace {

// The host is returned without an owner, so callers keep it in a unique_ptr; controls made with it
// as parent are deleted along with it. The style sheet names no selector, so Qt applies it to
// child widgets too.
QWidget *darkHost(int w, int h)
{
    auto *host = new QWidget;
    host->resize(w, h);
    host->setAutoFillBackground(true);
    host->setStyleSheet(QStringLiteral("background:#141618"));
    return host;
}

}  // namespace

TEST(Screenshots, SelectorsStripsAndLabels)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Declaration_Module::CUR_CHANNEL = 1;
    const char *names[] = {"Concert Grand", "Warm Strings", "Tonewheel B", "Analog Brass"};
    for (int ch = 0; ch < 4; ++ch) {
        // Gives the channels programs 1, 38, 75 and 112, each with a name of its own, so no two
        // buttons read alike.
        Declaration_Module::CUR_Prg[std::size_t(ch)] = 1 + 37 * ch;
        QByteArray image(names[ch]);
        image.append(QByteArray(30, '\0'));
        Vyx_Program_Setup_Module::VyxOBJ()->Program(1 + 37 * ch).DATA = image;
    }
    std::unique_ptr<QWidget> bar(darkHost(260, 110));
    for (int ch = 0; ch < 4; ++ch) {
        auto *b = new ButtonChanClass(ch, bar.get());
        b->setGeometry(10, 5 + 25 * ch, 237, 20);
        b->RC = 21;
        b->GC = 21;
        b->BC = 30;
        b->FontSize = 12;
        b->NotCentered = true;
    }
    bar->show();
    SaveScreenshot(*bar, QStringLiteral("channel_buttons"));

    std::unique_ptr<QWidget> list(darkHost(180, 80));
    for (int i = 0; i < 3; ++i) {
        PlaceLayerButton(list.get(), QRect(10, 5 + 22 * i, 160, 20), QStringLiteral("Layer %1").arg(i + 1))
            ->SetValue(i == 1);
    }
    list->show();
    SaveScreenshot(*list, QStringLiteral("layer_zone_buttons"));

    std::unique_ptr<QWidget> selector(darkHost(130, 30));
    auto *sw = new JustCont(selector.get());
    sw->CommandType = 1;
    sw->Align = 1;
    sw->ValueLabWidth = 100;
    sw->setGeometry(10, 5, 106, 20);
    selector->show();
    sw->SetMinMax(0, 3);
    sw->SetValue(2);
    SaveScreenshot(*selector, QStringLiteral("number_selector"));

    std::unique_ptr<QWidget> notes(darkHost(320, 15));
    auto *strip = new NoteIndClass(notes.get());
    strip->setGeometry(5, 5, 307, 5);
    notes->show();
    // The strip gives an octave 25 pixels, so note 36 is marked from column 75 and note 72 from
    // column 150.
    for (qint64 n : {36, 48, 60, 64, 67, 72})
        strip->set_Left(n);
    SaveScreenshot(*notes, QStringLiteral("note_indicator"));

    std::unique_ptr<QWidget> labels(darkHost(260, 30));
    auto *lcd = new LabelClass(labels.get());
    lcd->setGeometry(5, 5, 120, 20);
    lcd->HasBackGround = true;
    lcd->FontSize = 12;
    lcd->Bold = true;
    lcd->TextColor = Qt::black;
    lcd->setCaption(QStringLiteral("Cmaj7"));
    auto *bordered = new LabelClass(labels.get());
    bordered->setGeometry(135, 5, 120, 20);
    bordered->HasBorder = true;
    bordered->BackColor = QColor(0x22, 0x24, 0x28);
    bordered->TextColor = QColor(0xDA, 0xDA, 0xDA);
    bordered->FontSize = 11;
    bordered->setCaption(QStringLiteral("Program 001"));
    labels->show();
    SaveScreenshot(*labels, QStringLiteral("labels"));
}
