#pragma once

#include <QWidget>

namespace zolt::app {

// The "Aguarde..." splash shown, without blocking, while a window is being prepared.
class WaitSplash : public QWidget
{
    Q_OBJECT
public:
    explicit WaitSplash(QWidget *parent = nullptr);
};

} // namespace zolt::app
