#pragma once
#include <QImage>
#include <QWidget>

// A thin strip that marks the keys of received notes, 25 pixels to the octave like the small
// keyboards above it. Marks stay until Reset clears them all.
class NoteIndClass : public QWidget
{
    Q_OBJECT
public:
    explicit NoteIndClass(QWidget *parent = nullptr) : QWidget(parent) {}

    bool Small = false;
    qint64 mHeight = 0;
    qint64 Key_Left = 0;
    QImage BUFF;

    void set_Left(qint64 note);
    void Reset();
    void reDraw(bool erase);
    void reDrawRect(qint64 x, qint64 y, qint64 width, qint64 height, bool erase);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void open();
};
