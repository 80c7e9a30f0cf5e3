/*
 * A dialog that shows the stored path of the collector's batch file in an editable box, lets the
 * user browse for the file, and hands the box's text to the setting for saving. The constructor
 * fills the box from the setting's read(), and browse() and save() both work on that one box. The
 * file question goes through a replaceable function, so a caller can answer it without the file
 * dialog.
 */
#include "app/TfrmCaminhoNotas.h"

#include "app/DialogButtons.h"

#include "app/ErrorBoundary.h"
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace zolt::app {

TfrmCaminhoNotas::TfrmCaminhoNotas(settings::CollectorPathSetting setting,
                                   shell::Prompter &prompter, QWidget *parent)
    : QDialog(parent), m_setting(std::move(setting)), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Coletor do SAGRES"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("  Selecione o Programa do Coletor do Sagres"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *group = new QGroupBox(QStringLiteral(" Selecione o  Arquivos: "));
    auto *row = new QHBoxLayout(group);
    m_path = new QLineEdit(m_setting.read());
    auto *browseButton = new QToolButton;
    browseButton->setText(QStringLiteral("..."));
    row->addWidget(m_path);
    row->addWidget(browseButton);
    layout->addWidget(group);
    auto *saveButton = new QPushButton(QStringLiteral("&Salvar"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);

    // The default asker opens the file dialog at the box's current text, filtered to the batch
    // file name. setFileAsker can replace it after construction, because browse() reads m_askFile
    // at each call.
    m_askFile = [](QWidget *owner, const QString &current) {
        return QFileDialog::getOpenFileName(owner, QString(), current,
                                            QStringLiteral("Coletor do Sagres "
                                                           "(ValidadorSagres.bat)"));
    };
    connect(browseButton, &QToolButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmCaminhoNotas::browse));
    connect(saveButton, &QPushButton::clicked, this,
            ErrorBoundary::guard(this, &TfrmCaminhoNotas::save));
    withoutDefaultButton(this);
    resize(520, 150);
}

void TfrmCaminhoNotas::browse()
{
    // With no asker set the answer is empty, and an empty answer leaves the box untouched.
    // Otherwise the path is shown with the platform's separators, e.g. "C:/x/ValidadorSagres.bat"
    // becomes "C:\x\ValidadorSagres.bat" on Windows.
    const QString chosen = m_askFile ? m_askFile(this, m_path->text()) : QString();
    if (!chosen.isEmpty())
        m_path->setText(QDir::toNativeSeparators(chosen));
}

bool TfrmCaminhoNotas::save()
{
    // The text goes to the setting exactly as typed; the result is whatever the setting's save
    // reports, and the dialog does not close on either outcome.
    return m_setting.save(m_path->text(), m_prompter);
}

} // namespace zolt::app
