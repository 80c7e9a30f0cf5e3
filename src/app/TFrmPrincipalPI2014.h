#pragma once

#include "shell/MainCommand.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStackedWidget;
class QUrl;
class QPushButton;

namespace zolt::shell {
class Prompter;
}

namespace zolt::app {

// The main window: an MDI frame with the left command bar, the two pop-up menus and the
// status bar. Windows are created by the factory given at construction; a command whose
// window the factory does not know says so in an information box.
class TFrmPrincipalPI2014 : public QMainWindow
{
    Q_OBJECT
public:
    // Creates the window of a command (parent given), or returns nullptr when there is none.
    using WindowFactory = std::function<QWidget *(const shell::MainCommand &, QWidget *parent)>;
    // Runs an external command (duplicate-register tool, collector).
    using ExternalRunner = std::function<void(const shell::MainCommand &)>;
    // Opens an address in the default browser.
    using UrlOpener = std::function<bool(const QUrl &)>;

    TFrmPrincipalPI2014(shell::Prompter &prompter, WindowFactory factory, ExternalRunner external,
                        QWidget *parent = nullptr);
    ~TFrmPrincipalPI2014() override;

    // A click on the banner opens the maker's web page; an empty address does nothing.
    void setBannerLink(const QString &address, UrlOpener open = {});

    void setStatus(const QString &year, const QString &clientName, const QString &version,
                   const QString &user);
    QString statusText(int panel) const;

    // Runs a command of the table by id (what a click on its button or menu item does).
    void runCommand(const QString &id);
    QWidget *activeChild() const;
    QPushButton *commandButton(const QString &id) const;
    QMenu *relationshipMenu() const { return m_popRelacionameto; }
    QMenu *utilityMenu() const { return m_popUtil; }
    int sidePanelWidth() const;

signals:
    // Emitted before an MDI child is replaced or closed, so that a running job can stop.
    void childClosing(QWidget *child);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildCommandBar();
    QWidget *buildTopPanel();
    void buildMenus();
    void buildStatusBar();
    void openMdiChild(const shell::MainCommand &command);
    void openModal(const shell::MainCommand &command, bool overBackdrop);
    bool closeActiveChild();
    void sair();
    void updateCenter();

    shell::Prompter &m_prompter;
    WindowFactory m_factory;
    ExternalRunner m_external;
    QString m_bannerAddress;
    UrlOpener m_openUrl;
    QWidget *m_banner = nullptr;
    QWidget *m_left = nullptr;
    QWidget *m_right = nullptr;
    QStackedWidget *m_center = nullptr;
    QWidget *m_pCenter = nullptr;
    QMdiArea *m_mdi = nullptr;
    QMenu *m_popRelacionameto = nullptr;
    QMenu *m_popUtil = nullptr;
    QList<QLabel *> m_panels;
    QHash<QString, QPushButton *> m_buttons;
};

} // namespace zolt::app
