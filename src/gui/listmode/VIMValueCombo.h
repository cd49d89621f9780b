#pragma once
#include <QComboBox>

#include "VIMValueEngine.h"
#include "listmode/ListBox.h"

// The autocomplete value combo of the spoken list mode: every value of the bound parameter, the
// current one chosen. A picked row, or a typed text that is a row's whole text (letter case
// ignored), hands that row's value to the parameter; the typed text is spoken. A pick changes both
// the chosen row and the field's text, and each change hands the value over, so it goes out twice.
class VIMValueCombo : public QComboBox, public ValueBox
{
    Q_OBJECT
public:
    explicit VIMValueCombo(QWidget *parent = nullptr);

    // While set, a typed text that names a row is applied but not spoken.
    bool DontTalk = false;
    qint64 ListUBound = 0;  // the last row, as the last FindSelected saw it
    VIMValueEngine Combo;

    // As VIMValueList::Show_Me.
    void Show_Me(
        QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value, qint64 left, qint64 top, qint64 width);
    // Applies the row's own value; -1 applies nothing.
    void Changed(qint64 row);
    // The first row whose whole text is the text, letter case ignored; -1 for none or empty text.
    qint64 FindSelected(const QString &text);

    QString Text() const override { return currentText(); }
    void SetVisible(bool visible) override { setVisible(visible); }
    bool IsVisible() const override { return !isHidden(); }

private:
    void textChanged(const QString &text);
};
