/*
 * Tests the prompter's choice dialog against a live modal QMessageBox. whenBoxIsUp is armed before
 * choose() blocks, and its timer fires inside the dialog's own event loop. The first call closes
 * the box and must return -1. The second call clicks the second button and must return 1, checking
 * on the way that each visible button is 80 wide and shows a pointing-hand cursor.
 */
#include "app/QtPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace zolt;

namespace {

// Acts on the message box once it is up.
void whenBoxIsUp(std::function<void(QMessageBox *)> act)
{
    // The timer stays alive, firing every 10 ms, until a message box is found; only then is it
    // stopped and handed to deleteLater.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // The box exists only once choose() has opened it, so each tick asks which widget is the
        // active modal one.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(box);
        }
    });
    timer->start(10);
}

} // namespace

// The dialog of the payment checks: a button's index, or -1 when the window is closed.
TEST(QtPrompterTest, ChoiceDialogClosedWithoutAChoice)
{
    app::QtPrompter prompter(nullptr);
    const QStringList buttons = {QStringLiteral("&Vou efetuar!"), QStringLiteral("&Já efetuei!")};

    whenBoxIsUp([](QMessageBox *box) { box->close(); });
    EXPECT_EQ(prompter.choose("texto", "DIARIO TCE", buttons, shell::MessageIcon::Question), -1);

    QList<int> widths;
    bool handCursor = true;
    whenBoxIsUp([&](QMessageBox *box) {
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            if (!button->isVisible())
                continue;
            widths << button->minimumWidth();
            // One button without the hand cursor turns the flag false for good.
            handCursor = handCursor && button->cursor().shape() == Qt::PointingHandCursor;
            if (button->text() == QStringLiteral("&Já efetuei!"))
                chosen = button;
        }
        // A failed ASSERT here returns only from the lambda, so the button text is checked before
        // the click.
        ASSERT_NE(chosen, nullptr);
        chosen->click();
    });
    EXPECT_EQ(prompter.choose("texto", "DIARIO TCE", buttons, shell::MessageIcon::Question), 1);
    EXPECT_EQ(widths, QList<int>({80, 80}));
    EXPECT_TRUE(handCursor);
}
