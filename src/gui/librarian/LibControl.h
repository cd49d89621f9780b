#pragma once
#include <QColor>
#include <QWidget>
#include <functional>

class Button_Class;

// The library panel a chooser embeds beside the instrument's objects: bound to an object kind by
// its first InitializeLib, fitted to its host's height by ResizeMe. Until the library panels are
// built it shows its background and a note, and InitializeLib logs that it is not available yet.
class LibControl : public QWidget
{
    Q_OBJECT
public:
    explicit LibControl(QWidget *parent = nullptr);

    QColor MeColor = QColor(0x32, 0x34, 0x38);

    void InitializeLib(qint64 kind);
    void ResizeMe();
    qint64 Kind() const { return kind_; }

    // Shows the panel over its whole host, bound to the kind, with the toggle reading "Close"; or
    // hides it, the host laying itself out again (resizeHost) and the toggle reading "MANAGER".
    void ShowInHost(bool show, qint64 kind, Button_Class &toggle, const std::function<void()> &resizeHost);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 kind_ = 0;
};
