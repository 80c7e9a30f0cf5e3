/*
 * Reads the application links into m_links and shows them as a tree: a bold group item for each
 * run of links with the same group text, and one child per link. Each child stores its index into
 * m_links under Qt::UserRole, and choose uses that index to return the link itself. The check box
 * reloads the list, passing its state to ApplicationLinks::read.
 */
#include "app/TFrmPesquisaVinculo.h"

#include "app/ErrorBoundary.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zolt::app {

TFrmPesquisaVinculo::TFrmPesquisaVinculo(std::function<QSqlDatabase()> connection, QWidget *parent)
    : QDialog(parent), m_connection(std::move(connection))
{
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
    resize(560, 520);
    auto *layout = new QVBoxLayout(this);
    m_onlyUsed = new QCheckBox(QStringLiteral("Só Vinculos com ficha ou conta"), this);
    // Starts checked, so the first read in the constructor passes true.
    m_onlyUsed->setChecked(true);
    layout->addWidget(m_onlyUsed);
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    layout->addWidget(m_tree, 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    QPushButton *back = buttons->addButton(QStringLiteral("Voltar"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TFrmPesquisaVinculo::choose));
    connect(back, &QPushButton::clicked, this, [this] { done(2); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            ErrorBoundary::guard([this] { choose(); }));
    connect(m_onlyUsed, &QCheckBox::toggled, this,
            ErrorBoundary::guard(this, &TFrmPesquisaVinculo::reload));
    reload();
}

void TFrmPesquisaVinculo::reload()
{
    // Each reload asks for a connection and rebuilds both the list and the tree, so the indexes
    // stored in the items always refer to the current m_links.
    m_links = annexes::ApplicationLinks::read(m_connection(), m_onlyUsed->isChecked());
    m_tree->clear();
    QTreeWidgetItem *group = nullptr;
    QString groupText;
    for (int i = 0; i < m_links.size(); ++i) {
        const annexes::ApplicationLinks::Link &link = m_links[i];
        // A new group starts whenever the group text differs from the previous link's, so only
        // adjacent links share a group. Groups A, A, B, A give three group items.
        if (!group || annexes::ApplicationLinks::groupText(link) != groupText) {
            groupText = annexes::ApplicationLinks::groupText(link);
            group = new QTreeWidgetItem(m_tree, {groupText});
            QFont font = group->font(0);
            font.setBold(true);
            group->setFont(0, font);
            group->setBackground(0, QColor(51, 98, 115));
            group->setForeground(0, Qt::white);
        }
        auto *item = new QTreeWidgetItem(group, {annexes::ApplicationLinks::linkText(link)});
        // The index is stored, not the link. Group items get no UserRole data, and that is how
        // choose tells them apart.
        item->setData(0, Qt::UserRole, i);
    }
    m_tree->expandAll();
    m_tree->setFocus();
}

void TFrmPesquisaVinculo::choose()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (item && !item->parent() && item->childCount() > 0)
        item = item->child(0); // a group gives its first link
    // With no current item, or an item without an index, nothing is chosen and the dialog stays
    // open.
    if (!item || !item->data(0, Qt::UserRole).isValid())
        return;
    // QList::value gives a default Link for an index out of range instead of failing.
    m_chosen = m_links.value(item->data(0, Qt::UserRole).toInt());
    done(1);
}

} // namespace zolt::app
