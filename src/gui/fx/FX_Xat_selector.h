#pragma once
#include <QList>
#include <QString>
#include <QWidget>

class Button_Class;

// The category buttons of the FX chain selector: the view button "Found" (its host changes the
// caption to the view it leads to), one button per effect category (1-17) and "Select None", on a
// grid of three columns. A category button raises Action with its number and caption, the view
// button ActionFound, "Select None" ActionSelnone. The panel remembers no choice.
class FX_Xat_selector : public QWidget
{
    Q_OBJECT
public:
    explicit FX_Xat_selector(QWidget *parent = nullptr);

    Button_Class *BFX() const { return view_; }
    Button_Class *BFXcat(int n) const
    {
        return n >= 1 && n <= categories_.size() ? categories_[n - 1] : nullptr;
    }
    Button_Class *BFXselnone() const { return none_; }

    static QString GetFXCatName(qint64 number);

signals:
    void Action(qint64 index, const QString &name);
    void ActionFound();
    void ActionSelnone();

private:
    Button_Class *view_;
    QList<Button_Class *> categories_;
    Button_Class *none_;
};
