/*
 * Pairs the names of a zone's bend, wheel, pedal, pressure, ribbon, slider and switch parameters
 * with numbers, and offers them as three spans of groups. Apart from the bend table, numbers come
 * in blocks of ten, one block for each controller or switch, and a row's meaning fixes its offset
 * in the block. Controllers and switches use different offsets. As the tables are written out by
 * hand, a changed or added row has to keep to its block's layout.
 */
#include "ListCatalogues.h"

// The zone's controllers, sliders and switches and their numbers in the setup page table.
namespace ListCatalogues {

namespace {

// Bend follows no block of ten: the upward range has 5 and 6, the downward one 95 and 96, and the
// AUX rows 7 to 9.
constexpr Name kBend[] = {
    { "Bend Range Up ST", 5 },
    { "Bend Range Up CT", 6 },
    { "Bend Range Down ST", 95 },
    { "Bend Range Down CT", 96 },
    { "AUX Bend Range Up ", 7 },
    { "AUX Bend Range Down ", 8 },
    { "AUX Bend Rang ", 9 },
};
// Sets the layout that the pedal, pressure, ribbon and slider tables repeat: Assign at the block's
// start, Scale at +2, Add at +3, Entry at +4, Exit at +5 and Curve at +6. Offset +1 has no row,
// and Curve is listed before Entry although its number is higher. With Pitch Wheel Down starting
// at 410, its Curve is 416.
constexpr Name kWheel[] = {
    { "Pitch Wheel Up Assign", 400 },
    { "Pitch Wheel Up Scale", 402 },
    { "Pitch Wheel Up Add", 403 },
    { "Pitch Wheel Up Curve", 406 },
    { "Pitch Wheel Up Entry", 404 },
    { "Pitch Wheel Up Exit", 405 },
    { "Pitch Wheel Down Assign", 410 },
    { "Pitch Wheel Down Scale", 412 },
    { "Pitch Wheel Down Add", 413 },
    { "Pitch Wheel Down Curve", 416 },
    { "Pitch Wheel Down Entry", 414 },
    { "Pitch Wheel Down Exit", 415 },
    { "Modulation Wheel Assign", 420 },
    { "Modulation Wheel Scale", 422 },
    { "Modulation Wheel Add", 423 },
    { "Modulation Wheel Curve", 426 },
    { "Modulation Wheel Entry", 424 },
    { "Modulation Wheel Exit", 425 },
};
// Three blocks in one list, starting at 480, 490 and 500; the controller's name in front of each
// row keeps the rows apart.
constexpr Name kPedals[] = {
    { "Control Pedal 1 Assign", 480 },
    { "Control Pedal 1 Scale", 482 },
    { "Control Pedal 1 Add", 483 },
    { "Control Pedal 1 Curve", 486 },
    { "Control Pedal 1 Entry", 484 },
    { "Control Pedal 1 Exit", 485 },
    { "Control Pedal 2 Assign", 490 },
    { "Control Pedal 2 Scale", 492 },
    { "Control Pedal 2 Add", 493 },
    { "Control Pedal 2 Curve", 496 },
    { "Control Pedal 2 Entry", 494 },
    { "Control Pedal 2 Exit", 495 },
    { "Breath Assign", 500 },
    { "Breath Scale", 502 },
    { "Breath Add", 503 },
    { "Breath Curve", 506 },
    { "Breath Entry", 504 },
    { "Breath Exit", 505 },
};
// One block alone, at 430, between the Modulation Wheel's 420 and Slider A's 440.
constexpr Name kPressure[] = {
    { "Pressure Assign", 430 },
    { "Pressure Scale", 432 },
    { "Pressure Add", 433 },
    { "Pressure Curve", 436 },
    { "Pressure Entry", 434 },
    { "Pressure Exit", 435 },
};
// Section n starts at 500 + 10 * n, so the Curve of Section 2 is 520 + 6 = 526.
constexpr Name kRibbon[] = {
    { "Section 1 Assign", 510 },
    { "Section 1 Scale", 512 },
    { "Section 1 Add", 513 },
    { "Section 1 Curve", 516 },
    { "Section 1 Entry", 514 },
    { "Section 1 Exit", 515 },
    { "Section 2 Assign", 520 },
    { "Section 2 Scale", 522 },
    { "Section 2 Add", 523 },
    { "Section 2 Curve", 526 },
    { "Section 2 Entry", 524 },
    { "Section 2 Exit", 525 },
    { "Section 3 Assign", 530 },
    { "Section 3 Scale", 532 },
    { "Section 3 Add", 533 },
    { "Section 3 Curve", 536 },
    { "Section 3 Entry", 534 },
    { "Section 3 Exit", 535 },
};
// Sliders A to D take the blocks 440, 450, 460 and 470.
constexpr Name kSliderA[] = {
    { "Slider A Assign", 440 },
    { "Slider A Scale", 442 },
    { "Slider A Add", 443 },
    { "Slider A Curve", 446 },
    { "Slider A Entry", 444 },
    { "Slider A Exit", 445 },
};
constexpr Name kSliderB[] = {
    { "Slider B Assign", 450 },
    { "Slider B Scale", 452 },
    { "Slider B Add", 453 },
    { "Slider B Curve", 456 },
    { "Slider B Entry", 454 },
    { "Slider B Exit", 455 },
};
constexpr Name kSliderC[] = {
    { "Slider C Assign", 460 },
    { "Slider C Scale", 462 },
    { "Slider C Add", 463 },
    { "Slider C Curve", 466 },
    { "Slider C Entry", 464 },
    { "Slider C Exit", 465 },
};
constexpr Name kSliderD[] = {
    { "Slider D Assign", 470 },
    { "Slider D Scale", 472 },
    { "Slider D Add", 473 },
    { "Slider D Curve", 476 },
    { "Slider D Entry", 474 },
    { "Slider D Exit", 475 },
};
constexpr Name kSliderE[] = {
    { "Slider E Assign", 540 },
    { "Slider E Scale", 542 },
    { "Slider E Add", 543 },
    { "Slider E Curve", 546 },
    { "Slider E Entry", 544 },
    { "Slider E Exit", 545 },
};
constexpr Name kSliderF[] = {
    { "Slider F Assign", 550 },
    { "Slider F Scale", 552 },
    { "Slider F Add", 553 },
    { "Slider F Curve", 556 },
    { "Slider F Entry", 554 },
    { "Slider F Exit", 555 },
};
constexpr Name kSliderG[] = {
    { "Slider G Assign", 560 },
    { "Slider G Scale", 562 },
    { "Slider G Add", 563 },
    { "Slider G Curve", 566 },
    { "Slider G Entry", 564 },
    { "Slider G Exit", 565 },
};
constexpr Name kSliderH[] = {
    { "Slider H Assign", 570 },
    { "Slider H Scale", 572 },
    { "Slider H Add", 573 },
    { "Slider H Curve", 576 },
    { "Slider H Entry", 574 },
    { "Slider H Exit", 575 },
};
constexpr Name kSliderI[] = {
    { "Slider I Assign", 580 },
    { "Slider I Scale", 582 },
    { "Slider I Add", 583 },
    { "Slider I Curve", 586 },
    { "Slider I Entry", 584 },
    { "Slider I Exit", 585 },
};
// Switches read their block differently from controllers: +0 and +1 are the On and Off Control, +2
// and +3 the On and Off Value, +4 and +5 the Entry and Exit State, and +6 the Type. Here that
// gives 730 to 736.
constexpr Name kArpSwitch[] = {
    { "Arp SW Type", 736 },
    { "Arp SW On Control", 730 },
    { "Arp SW Off Control", 731 },
    { "Arp SW On Value", 732 },
    { "Arp SW Off Value", 733 },
    { "Arp SW Entry State", 734 },
    { "Arp SW Exit State", 735 },
};
constexpr Name kSwitchSW[] = {
    { "SW SW Type", 746 },
    { "SW SW On Control", 740 },
    { "SW SW Off Control", 741 },
    { "SW SW On Value", 742 },
    { "SW SW Off Value", 743 },
    { "SW SW Entry State", 744 },
    { "SW SW Exit State", 745 },
};
// Foot switch n starts at 740 + 10 * n: 750, 760 and 770.
constexpr Name kFootSwitch1[] = {
    { "FS 1 Type", 756 },
    { "FS 1 On Control", 750 },
    { "FS 1 Off Control", 751 },
    { "FS 1 On Value", 752 },
    { "FS 1 Off Value", 753 },
    { "FS 1 Entry State", 754 },
    { "FS 1 Exit State", 755 },
};
constexpr Name kFootSwitch2[] = {
    { "FS 2 Type", 766 },
    { "FS 2 On Control", 760 },
    { "FS 2 Off Control", 761 },
    { "FS 2 On Value", 762 },
    { "FS 2 Off Value", 763 },
    { "FS 2 Entry State", 764 },
    { "FS 2 Exit State", 765 },
};
constexpr Name kFootSwitch3[] = {
    { "FS 3 Type", 776 },
    { "FS 3 On Control", 770 },
    { "FS 3 Off Control", 771 },
    { "FS 3 On Value", 772 },
    { "FS 3 Off Value", 773 },
    { "FS 3 Entry State", 774 },
    { "FS 3 Exit State", 775 },
};
// A group can hold several controllers: Wheel, Pedals and Ribbon each cover three blocks, Pressure
// just one.
constexpr Group kZoneControlGroups[] = {
    { "Bend", "Bend parameter", kBend },
    { "Wheel", "Wheel parameter", kWheel },
    { "Pedals", "Pedals parameter", kPedals },
    { "Pressure", "Pressure parameter", kPressure },
    { "Ribbon", "Ribbon parameter", kRibbon },
};
// Unlike the ribbon sections, each slider has a group of its own, so its table holds a single
// block of six rows.
constexpr Group kZoneSliderGroups[] = {
    { "Slider A", "Slider A parameter", kSliderA },
    { "Slider B", "Slider B parameter\r", kSliderB },
    { "Slider C", "Slider C parameter\r", kSliderC },
    { "Slider D", "Slider D parameter\r", kSliderD },
    { "Slider E", "Slider E parameter\r", kSliderE },
    { "Slider F", "Slider F parameter\r", kSliderF },
    { "Slider G", "Slider G parameter\r", kSliderG },
    { "Slider H", "Slider H parameter\r", kSliderH },
    { "Slider I", "Slider I parameter\r", kSliderI },
};
constexpr Group kZoneSwitchGroups[] = {
    { "Arp Switch", "Arp Switch parameter", kArpSwitch },
    { "Switch SW", "Switch SW parameter", kSwitchSW },
    { "Foot Switch 1", "Foot Switch 1 parameter", kFootSwitch1 },
    { "Foot Switch 2", "Foot Switch 2 parameter", kFootSwitch2 },
    { "Foot Switch 3", "Foot Switch 3 parameter", kFootSwitch3 },
};

}  // namespace

// As with the two functions below, the caller gets a view of a static array, which needs no
// freeing and cannot be changed through the span.
std::span<const Group> ZoneControlGroups()
{
    return kZoneControlGroups;
}
std::span<const Group> ZoneSliderGroups()
{
    return kZoneSliderGroups;
}
std::span<const Group> ZoneSwitchGroups()
{
    return kZoneSwitchGroups;
}

}  // namespace ListCatalogues
