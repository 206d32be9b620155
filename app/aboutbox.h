#pragma once
// The about box: a borderless white card with a picture, the author line and
// the credits. A click anywhere on it, Escape or Enter hides it again.

#include <QWidget>

class QLabel;

class TForm3 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *picture_ = nullptr;
};
