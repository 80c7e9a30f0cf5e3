/*
 * Drives the printing of one annex from a window. It produces the pages under a wait splash and
 * shows them in a preview. For annexes that keep a copy, it then writes the PDF copy and, when the
 * annex and selection can be published, offers publishing through a prompter whose questions
 * default to No. Each step that fails with an AnnexError tells the user and returns early; other
 * exceptions pass to the caller.
 */
#include "app/AnnexPrintCommand.h"

#include "annexes/AnnexError.h"
#include "annexes/AnnexPrinter.h"
#include "annexes/PortalPublisher.h"
#include "app/ReportPreviewDialog.h"
#include "app/WaitSplash.h"
#include "shell/Prompter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <memory>

namespace zolt::app {

namespace {
// The publishing question answers No on Enter: publishing replaces what the portal shows.
class DefaultNoPrompter : public shell::Prompter
{
public:
    DefaultNoPrompter(shell::Prompter &inner, QWidget *parent) : m_inner(inner), m_parent(parent) {}
    void message(const QString &text, const QString &title, shell::MessageIcon icon) override
    {
        m_inner.message(text, title, icon);
    }
    // The given icon is ignored: the question always shows the Question icon with Portuguese Yes
    // and No labels, and pressing Enter answers No.
    bool ask(const QString &text, const QString &title, shell::MessageIcon) override
    {
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                        m_parent);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Não"));
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    int choose(const QString &text, const QString &title, const QStringList &buttons,
               shell::MessageIcon icon) override
    {
        return m_inner.choose(text, title, buttons, icon);
    }

private:
    shell::Prompter &m_inner;
    QWidget *m_parent;
};
} // namespace

bool AnnexPrintCommand::run(const AnnexPrintContext &context, const annexes::Annex &annex,
                            const annexes::AnnexSelection &selection, shell::Prompter &prompter,
                            QWidget *parent)
{
    annexes::AnnexPrinter::Printed printed;
    try {
        // The splash lives inside the try block, so it is destroyed when printing ends, whether it
        // succeeded or threw; repaint draws it at once, before the annex's work holds the thread.
        auto splash = std::make_unique<WaitSplash>(parent);
        splash->show();
        splash->repaint();
        printed = annexes::AnnexPrinter::print(context.connection(), annex, selection);
    } catch (const annexes::AnnexError &error) {
        prompter.message(error.message(), QStringLiteral("Atenção"), shell::MessageIcon::Warning);
        return false;
    }
    ReportPreviewDialog preview(printed.pages, printed.report.header.title, prompter, parent);
    preview.exec();
    // Annexes that keep no copy stop after the preview and count as printed.
    if (!annex.keepsCopy())
        return true;
    QString path;
    try {
        path = annexes::AnnexPrinter::writeCopy(annex, selection, printed, context.apFolder());
    } catch (const annexes::AnnexError &error) {
        prompter.message(error.message(), QStringLiteral("Erro"), shell::MessageIcon::Error);
        return false;
    }
    if (annexes::AnnexPrinter::publishable(annex, selection)) {
        // Only the publishing call gets the cautious prompter; message and choose still go
        // straight to the caller's prompter.
        DefaultNoPrompter cautious(prompter, parent);
        annexes::PortalPublisher::SALVA_WEB(
            context.connection(), cautious, context.right, context.user, context.designTimeUser,
            annexes::AnnexPrinter::publishRequest(annex, selection, printed.frame, path));
    }
    return true;
}

} // namespace zolt::app
