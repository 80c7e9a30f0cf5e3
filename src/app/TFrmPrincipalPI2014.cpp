/*
 * Builds the main frame and dispatches the table of MainCommand entries to windows, dialogs,
 * pop-up menus or the external runner. The constructor lays out a top panel, the fixed command bar
 * and a centre QStackedWidget between two side panels; the stack switches between a caption label
 * and the MDI area. Buttons and menu actions all call runCommand with the command id, which picks
 * an opening path from the command's opening kind. Only one MDI child stays open at a time:
 * openMdiChild closes every existing child first, and updateCenter recomputes which page of the
 * stack to show whenever a child is activated, destroyed or closed.
 */
#include "app/TFrmPrincipalPI2014.h"

#include "app/BackdropWindow.h"
#include "app/ErrorBoundary.h"
#include "shell/MainWindowTexts.h"
#include "shell/Prompter.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

namespace zolt::app {

using shell::MainCommand;

namespace {
// Fixes the order of the group headers in the command bar; a Group command whose group is not in
// this list gets no button.
const char *const groupOrder[] = {"SAGRES", "Relacionamentos", "Cadastros", "Utilitários",
                                  "MUNICIPAL"};

// Turns carriage returns in a caption into line breaks so a button can show two lines, then trims
// the ends; for example "Folha\r" becomes "Folha".
QString buttonText(const QString &caption)
{
    QString text = caption;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.trimmed();
}
} // namespace

TFrmPrincipalPI2014::TFrmPrincipalPI2014(shell::Prompter &prompter, WindowFactory factory,
                                         ExternalRunner external, QWidget *parent)
    : QMainWindow(parent), m_prompter(prompter), m_factory(std::move(factory)),
      m_external(std::move(external))
{
    setObjectName(QStringLiteral("FrmPrincipalPI2014"));
    setWindowTitle(shell::MainWindowTexts::defaultCaption());

    // Layout: the top panel above, then one row of the command bar, left panel, centre stack and
    // right panel; only the centre stretches.
    auto *central = new QWidget(this);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildTopPanel());
    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    body->addWidget(buildCommandBar());
    m_left = new QWidget(central);
    m_left->setObjectName(QStringLiteral("PLeft"));
    m_right = new QWidget(central);
    m_right->setObjectName(QStringLiteral("PRight"));
    m_center = new QStackedWidget(central);
    // Page shown while no MDI child is open; updateCenter switches between it and the MDI area.
    m_pCenter = new QLabel(shell::MainWindowTexts::defaultCaption(), m_center);
    m_pCenter->setObjectName(QStringLiteral("PCenter"));
    static_cast<QLabel *>(m_pCenter)->setAlignment(Qt::AlignCenter);
    m_mdi = new QMdiArea(m_center);
    m_center->addWidget(m_pCenter);
    m_center->addWidget(m_mdi);
    body->addWidget(m_left);
    body->addWidget(m_center, 1);
    body->addWidget(m_right);
    outer->addLayout(body, 1);
    setCentralWidget(central);

    buildMenus();
    buildStatusBar();
    // A child being activated can change whether any child is open, so the centre page is
    // recomputed.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { updateCenter(); });
}

TFrmPrincipalPI2014::~TFrmPrincipalPI2014()
{
    // A child window still there when the frame goes (open, or closed and not yet freed) is
    // freed first: its end updates the centre panel, which must still be whole then.
    const auto windows = m_mdi->findChildren<QMdiSubWindow *>();
    for (QMdiSubWindow *sub : windows)
        delete sub;
}

QWidget *TFrmPrincipalPI2014::buildTopPanel()
{
    auto *top = new QWidget(this);
    auto *layout = new QHBoxLayout(top);
    auto *banner = new QLabel(QStringLiteral("SAGRES - TCE-PI"), top);
    banner->setObjectName(QStringLiteral("banner"));
    // Clicks on the banner reach eventFilter, which opens the address given to setBannerLink.
    banner->installEventFilter(this);
    m_banner = banner;
    QFont font = banner->font();
    // The banner font is eight points larger than the default and bold.
    font.setPointSize(font.pointSize() + 8);
    font.setBold(true);
    banner->setFont(font);
    layout->addWidget(banner, 1);
    auto *sair = new QPushButton(QStringLiteral("Sair"), top);
    sair->setObjectName(QStringLiteral("spSair"));
    connect(sair, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFrmPrincipalPI2014::sair));
    layout->addWidget(sair);
    return top;
}

QWidget *TFrmPrincipalPI2014::buildCommandBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("RzGroupBar1"));
    // The bar keeps a fixed 193-pixel width; the side panels take the leftover space through
    // resizeEvent.
    bar->setFixedWidth(193);
    auto *layout = new QVBoxLayout(bar);
    for (const char *group : groupOrder) {
        const QString groupName = QString::fromUtf8(group);
        auto *header = new QLabel(QStringLiteral("<b>%1</b>").arg(groupName), bar);
        layout->addWidget(header);
        // The whole table is scanned once per group, so buttons within a group keep table order;
        // m_buttons is keyed by id, and a repeated id would replace the earlier entry.
        for (const MainCommand &command : MainCommand::table()) {
            if (command.place != MainCommand::Place::Group || command.group != groupName)
                continue;
            auto *button = new QPushButton(buttonText(command.caption), bar);
            button->setObjectName(command.id);
            m_buttons.insert(command.id, button);
            connect(button, &QPushButton::clicked, this,
                    ErrorBoundary::guard([this, id = command.id] { runCommand(id); }));
            layout->addWidget(button);
        }
    }
    layout->addStretch(1);
    return bar;
}

void TFrmPrincipalPI2014::buildMenus()
{
    m_popRelacionameto = new QMenu(this);
    m_popRelacionameto->setObjectName(QStringLiteral("popRelacionameto"));
    m_popUtil = new QMenu(this);
    m_popUtil->setObjectName(QStringLiteral("popUtil"));
    QHash<QString, QMenu *> subMenus;
    for (const MainCommand &command : MainCommand::table()) {
        // Group commands already have buttons; the rest go to a menu: RelationshipMenu to the
        // relationship menu, any other place to the utility menu.
        if (command.place == MainCommand::Place::Group)
            continue;
        QMenu *menu =
            command.place == MainCommand::Place::RelationshipMenu ? m_popRelacionameto : m_popUtil;
        // A non-empty group puts the action in a submenu created the first time its group name
        // appears and reused afterwards.
        if (!command.group.isEmpty()) {
            if (!subMenus.contains(command.group))
                subMenus.insert(command.group, menu->addMenu(command.group));
            menu = subMenus.value(command.group);
        }
        QAction *action = menu->addAction(command.caption);
        action->setObjectName(command.id);
        connect(action, &QAction::triggered, this,
                ErrorBoundary::guard([this, id = command.id] { runCommand(id); }));
    }
}

void TFrmPrincipalPI2014::buildStatusBar()
{
    // Four panels in the order setStatus fills them: year, client, version, user; a width of 0
    // gives the last panel stretch factor 1 so it takes the remaining space.
    const int widths[] = {108, 360, 110, 0};
    for (int width : widths) {
        auto *panel = new QLabel(this);
        panel->setAlignment(Qt::AlignCenter);
        if (width > 0)
            panel->setFixedWidth(width);
        statusBar()->addWidget(panel, width > 0 ? 0 : 1);
        m_panels << panel;
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
}

void TFrmPrincipalPI2014::setBannerLink(const QString &address, UrlOpener open)
{
    m_bannerAddress = address.trimmed();
    // With no opener given, the desktop default browser handler is used.
    m_openUrl = open ? std::move(open) : UrlOpener(&QDesktopServices::openUrl);
    // The pointing cursor appears only when there is an address to open.
    m_banner->setCursor(m_bannerAddress.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

bool TFrmPrincipalPI2014::eventFilter(QObject *watched, QEvent *event)
{
    // Only a button release on the banner with an address and an opener is handled; it is consumed
    // so nothing else reacts to it.
    if (watched == m_banner && event->type() == QEvent::MouseButtonRelease &&
        !m_bannerAddress.isEmpty() && m_openUrl) {
        // fromUserInput adds a scheme when the stored address is a bare host name.
        m_openUrl(QUrl::fromUserInput(m_bannerAddress));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrmPrincipalPI2014::setStatus(const QString &year, const QString &clientName,
                                    const QString &version, const QString &user)
{
    // Assumes buildStatusBar has created the four panels; indexes 0 to 3 match its width list.
    m_panels[0]->setText(year);
    m_panels[1]->setText(clientName);
    m_panels[2]->setText(shell::MainWindowTexts::versionPanel(version));
    m_panels[3]->setText(shell::MainWindowTexts::userPanel(user));
}

QString TFrmPrincipalPI2014::statusText(int panel) const
{
    // An index outside the panels returns an empty string instead of failing.
    return panel >= 0 && panel < m_panels.size() ? m_panels[panel]->text() : QString();
}

QPushButton *TFrmPrincipalPI2014::commandButton(const QString &id) const
{
    return m_buttons.value(id);
}

void TFrmPrincipalPI2014::runCommand(const QString &id)
{
    // An id not in the table does nothing.
    const MainCommand *command = MainCommand::find(id);
    if (!command)
        return;
    switch (command->opening) {
    case MainCommand::Opening::MdiChild:
        openMdiChild(*command);
        break;
    case MainCommand::Opening::OverBackdrop:
        openModal(*command, true);
        break;
    case MainCommand::Opening::Modal:
        openModal(*command, false);
        break;
    case MainCommand::Opening::PopupMenu: {
        // Only the "relacionamentos" id opens the relationship menu; every other pop-up command
        // opens the utility menu.
        QMenu *menu = id == QLatin1String("relacionamentos") ? m_popRelacionameto : m_popUtil;
        QPushButton *button = commandButton(id);
        // The menu appears 5 pixels in from the button's left edge, just below it; with no button
        // for the id it pops at the global origin.
        const QPoint below = button ? button->mapToGlobal(QPoint(5, button->height())) : QPoint();
        menu->popup(below);
        break;
    }
    case MainCommand::Opening::External:
        if (m_external)
            m_external(*command);
        break;
    }
}

void TFrmPrincipalPI2014::openMdiChild(const MainCommand &command)
{
    // Every open child is closed first; if one refuses, the new window is not created.
    if (!closeActiveChild())
        return;
    QWidget *window = nullptr;
    // A window that cannot open (its data, its settings) reports why and opens nothing.
    if (!ErrorBoundary::run([&] { window = m_factory ? m_factory(command, nullptr) : nullptr; }))
        return;
    if (!window) {
        m_prompter.message(shell::MainWindowTexts::notAvailableText(command.caption),
                           QStringLiteral("Atenção"), shell::MessageIcon::Information);
        return;
    }
    // Repaints are held off while the sub window is added and maximized, and turned back on
    // afterwards.
    setUpdatesEnabled(false);
    // Both the widget and its sub window delete themselves on close, and the destroyed signal
    // recomputes the centre page once the sub window is gone.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow *sub = m_mdi->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(sub, &QObject::destroyed, this, [this] { updateCenter(); });
    m_center->setCurrentWidget(m_mdi);
    sub->showMaximized();
    setUpdatesEnabled(true);
}

void TFrmPrincipalPI2014::openModal(const MainCommand &command, bool overBackdrop)
{
    QWidget *window = nullptr;
    // Modal windows get this frame as parent, unlike MDI children.
    if (!ErrorBoundary::run([&] { window = m_factory ? m_factory(command, this) : nullptr; }))
        return;
    // Anything that is not a QDialog (including a null result) is deleted and reported as
    // unavailable.
    auto *dialog = qobject_cast<QDialog *>(window);
    if (!dialog) {
        delete window;
        m_prompter.message(shell::MainWindowTexts::notAvailableText(command.caption),
                           QStringLiteral("Atenção"), shell::MessageIcon::Information);
        return;
    }
    // A title in the command overrides the dialog's own.
    if (!command.title.isEmpty())
        dialog->setWindowTitle(command.title);
    if (overBackdrop)
        BackdropWindow::showOver(dialog);
    else
        dialog->exec();
    // The dialog is deleted once the showing call returns.
    delete dialog;
}

QWidget *TFrmPrincipalPI2014::activeChild() const
{
    const auto windows = m_mdi->subWindowList();
    // Returns the widget of the first sub window in the MDI list, or null when there is none.
    return windows.isEmpty() ? nullptr : windows.first()->widget();
}

bool TFrmPrincipalPI2014::closeActiveChild()
{
    const auto windows = m_mdi->subWindowList();
    // childClosing is emitted before each close so a running job can stop; the first refusal
    // returns false and leaves the remaining children open.
    for (QMdiSubWindow *sub : windows) {
        emit childClosing(sub->widget());
        if (!sub->close())
            return false;
    }
    updateCenter();
    return true;
}

void TFrmPrincipalPI2014::sair()
{
    // With children open, the Sair button closes them and keeps the frame; only a second press
    // with none open closes the frame.
    if (!m_mdi->subWindowList().isEmpty()) {
        closeActiveChild();
        return;
    }
    close();
}

void TFrmPrincipalPI2014::updateCenter()
{
    bool anyOpen = false;
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        anyOpen = anyOpen || !sub->testAttribute(Qt::WA_WState_Hidden) || sub->isVisible();
    m_center->setCurrentWidget(anyOpen ? static_cast<QWidget *>(m_mdi) : m_pCenter);
}

int TFrmPrincipalPI2014::sidePanelWidth() const
{
    // Reflects the fixed width set in resizeEvent.
    return m_left->width();
}

void TFrmPrincipalPI2014::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape closes the frame through closeEvent, so open children are asked first.
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TFrmPrincipalPI2014::resizeEvent(QResizeEvent *event)
{
    // The side panel width comes from the new window width after the base class has handled the
    // resize.
    QMainWindow::resizeEvent(event);
    const int side = shell::MainWindowTexts::sidePanelWidth(width());
    m_left->setFixedWidth(side);
    m_right->setFixedWidth(side);
}

void TFrmPrincipalPI2014::closeEvent(QCloseEvent *event)
{
    // A running job in a child window is cancelled first.
    if (!closeActiveChild()) {
        // Ignoring the event keeps the frame open when a child would not close.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace zolt::app
