#pragma once
#include <QComboBox>
#include <functional>

#include "params/ValueList.h"

// The editable combo box of the value pickers: it shows every row of one value list and completes
// typed text in the field to the first row it begins. The canvas controls' picker hands a value to
// its owner only on Return; the drawn controls' picker applies one at every change of the text,
// typed or picked, so the control follows the entry as it is made. Every change of the text is
// spoken. A picked row gives its own value, also where two rows share a text; typed text gives the
// first row it begins (letter case ignored, ".5" read as "0.5").
class ValueCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit ValueCombo(QWidget *parent = nullptr);

    // Shows the list with an empty text; `putValue` is the owner's own setter.
    void setList(const ValueList &list, std::function<void(qint64)> putValue);
    // Whether every change of the text applies its value at once (the drawn controls' picker).
    void setAppliesWhileTyping(bool on) { appliesWhileTyping_ = on; }
    bool appliesWhileTyping() const { return appliesWhileTyping_; }
    const ValueList &list() const { return list_; }

    // The row the current text names: the picked row while the text is still its text, else the
    // first row beginning with the trimmed text; -1 for none.
    qint64 rowForText() const;
    // Applies the value of rowForText(); false when the text names no row.
    bool ChangeValue();

signals:
    // A value went to the owner.
    void applied(qint64 value);
    // Return, Enter or Escape: the picker is done.
    void finished();

protected:
    // Return, Enter and Escape are taken before the line's own handling, which would otherwise
    // choose a row of the same text by itself.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void textChanged(const QString &text);
    void apply(qint64 row);
    void pick(int row);
    bool finishingKey(QKeyEvent *event);

    ValueList list_;
    std::function<void(qint64)> putValue_;
    int picked_ = -1;
    // A keystroke's change of the text is on its way (the next change of the text is its own or
    // its completion's).
    bool typed_ = false;
    // The text last spoken in this opening: a change that names it again speaks nothing more.
    QString spoken_;
    bool filling_ = false;
    bool appliesWhileTyping_ = false;
};
