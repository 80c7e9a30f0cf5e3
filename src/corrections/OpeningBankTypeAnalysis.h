#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace zolt::corrections {

// Opening bank entries of the court journal whose account type disagrees with the bank
// account register. Read only.
//
// What is compared, row by row:
// - register side: every distinct (EMPRESA, BANCO, AGENCIA, CONTA, CLASSPI) of DESCON, keyed by
//   EMPRESA, CODIGO_XML(BANCO, 3), CODIGO_XML(AGENCIA_SEM_DIGITO(AGENCIA), 6) and
//   CODIGO_XML(CONTA_COM_DIGITO(CONTA), 12) - the forms the journal stores - with the trimmed
//   CLASSPI as the type (the first row in EMPRESA, CONTA order when one key has several);
// - journal side: distinct UG, BANCO, AGENCIA, CONTA_XML || DVCONTA_XML and CONTA_TIPO of
//   CONDIA_TCE with IE = 1 and BANCO not null, compared as stored (trailing blanks ignored, as
//   the engine does); a null CONTA_TIPO counts as '1'; a row whose UG, CONTA_XML or
//   DVCONTA_XML is null has no account and matches nothing;
// - a difference: the register has the account and the trimmed types differ. A journal
//   account that the register lacks is no difference.
class OpeningBankTypeAnalysis
{
public:
    struct Difference
    {
        int ug = 0;
        QString banco;
        QString agencia;
        QString conta;       // CONTA_XML followed by DVCONTA_XML
        QString contaXml;    // as stored
        QString dvConta;     // as stored
        QString tipo;        // the register's type, trimmed
        QVariant contaTipo;  // the journal's CONTA_TIPO as stored (null kept)
        QString journalType; // the journal's type as compared ('1' for null)
        int rows = 0;        // journal rows of this account with this type
    };

    // One query on each side. Ordered by UG, BANCO, AGENCIA, account.
    static QList<Difference> analyse(const QSqlDatabase &db);
};

} // namespace zolt::corrections
