#pragma once

#include "settings/CollectorPathSetting.h"

#include <QDialog>
#include <functional>

class QLineEdit;

namespace zolt::app {

// "Coletor do SAGRES": where the court's collector batch file is installed.
class TfrmCaminhoNotas : public QDialog
{
    Q_OBJECT
public:
    // Asks for the batch file; empty when the user gives up.
    using FileAsker = std::function<QString(QWidget *parent, const QString &current)>;

    TfrmCaminhoNotas(settings::CollectorPathSetting setting, shell::Prompter &prompter,
                     QWidget *parent = nullptr);

    void setFileAsker(FileAsker asker) { m_askFile = std::move(asker); }
    QLineEdit *pathBox() const { return m_path; }
    void browse();
    bool save();

private:
    settings::CollectorPathSetting m_setting;
    shell::Prompter &m_prompter;
    FileAsker m_askFile;
    QLineEdit *m_path = nullptr;
};

} // namespace zolt::app
