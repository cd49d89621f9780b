#pragma once
#include <QString>
#include <QWidget>

class QPushButton;

// The modulation editor that covers the program-common window. Until its parameter grid exists
// it shows its bar and its "Close" button only.
class ModEditCont : public QWidget
{
    Q_OBJECT
public:
    explicit ModEditCont(QWidget *parent = nullptr);

    qint64 AmtDim = 0;
    qint64 ModType = 0;
    qint64 PatchNum = 0;
    QString TypeX;

    // Covers the host from (0, 0) at width x height (x and y are not used); raises OnShow every
    // time, also when already shown.
    void ShowMe(const QString &type, qint64 x, qint64 y, qint64 width, qint64 height, qint64 amount);
    // Out of the way, hidden, then OnHide.
    void HideMe();
    QPushButton *CloseButton() const { return close_; }

signals:
    void OnShow();
    void OnHide();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *close_ = nullptr;
};
