#pragma once
#include <QColor>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The in-place rename field laid over a display: a borderless window with the name and a button.
// Return, Enter or the button apply the name by context ("ProgComRom" a stored program,
// "SetupRom" a stored setup); losing the focus only hides it.
class RenWinWindow : public QWidget
{
    Q_OBJECT
public:
    RenWinWindow();

    QString Context;
    qint64 Number = 0;
    QLineEdit *Field = nullptr;
    QPushButton *But = nullptr;

    void ShowMe(const QString &context, qint64 number, const QString &text, qint64 fontSize,
        const QColor &back, const QColor &fore, qint64 left, qint64 top, qint64 width, qint64 height);
    void CloseMe();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The single rename field, made on first use.
RenWinWindow &RenWin();
