#pragma once
#include <QColor>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The in-place rename field laid over a shown name: a borderless window with a text field and an
// "OK" button at its right end. Return, Enter or the button apply the name to the object the
// context names and close the field; its no longer being the active window only hides it.
class RenWinWindow : public QWidget
{
    Q_OBJECT
public:
    RenWinWindow();

    // The object to rename: by context a channel, a stored program or setup ID, or a layer.
    qint64 PrNo = 0;
    // The context: "ProgComEdit", "ProgComRom", "SetupEdit", "SetupRom" or "LayerEdit".
    QString FunctionX;
    // The text the field started with, without leading and trailing blanks.
    QString NameX;
    // The channel whose layer "LayerEdit" renames: the current one when the field was opened.
    qint64 Channel = 0;

    QLineEdit *RenText = nullptr;
    QPushButton *BevelB = nullptr;

    void ShowMe(const QString &context, qint64 identifier, const QString &text, qint64 textSize,
        const QColor &back, const QColor &fore, qint64 left, qint64 top, qint64 width, qint64 height);
    // Applies the typed name (at most 16 bytes, padded with NUL bytes to 20) and closes the field.
    void CloseMe();

    // The name handed on for a typed text: its first 16 bytes, never part of a character, then NUL
    // bytes up to 20.
    static QByteArray NameOf(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
};

// The single rename field, made hidden on first use.
RenWinWindow &RenWin();
