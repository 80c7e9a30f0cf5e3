// Writes a SAGRES-shaped document of about 100 MB through the document writer and prints its
// size, the time taken and the process's peak memory: the writer streams, so the peak must stay
// near the program's own size whatever the document's. Not a test: run it by hand,
//   build/bench/bench_document_writer_memory [megabytes]
#include "sagres/DocumentWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 target = (argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 100) << 20;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LancamentosContabeis.xml"));
    QElapsedTimer timer;
    timer.start();
    qint64 entries = 0;
    {
        zolt::sagres::DocumentWriter doc(path, QStringLiteral("http://www.tce.pi.gov.br"));
        doc.beginRoot(QStringLiteral("lan:LancamentosContabeis"),
                      QStringLiteral("LancamentosContabeis"),
                      {{QStringLiteral("gen"), QStringLiteral("genericos")},
                       {QStringLiteral("tab"), QStringLiteral("tabelasInternas")}});
        // Each entry takes about 700 bytes.
        for (; entries < target / 700; ++entries) {
            doc.beginElement(QStringLiteral("LancamentoContabil"));
            doc.textElement(QStringLiteral("numeroLancamento"), QString::number(entries + 1));
            doc.textElement(QStringLiteral("dataLancamento"), QStringLiteral("2016-03-15"));
            doc.textElement(QStringLiteral("historico"),
                            QStringLiteral("PAGAMENTO DE FORNECEDOR REFERENTE À NOTA FISCAL Nº %1")
                                .arg(entries));
            for (int item = 0; item < 2; ++item) {
                doc.beginElement(QStringLiteral("ItemLancamento"));
                doc.textElement(QStringLiteral("codigoContaContabil"),
                                QStringLiteral("111110200000000000000"));
                doc.textElement(QStringLiteral("valor"), QStringLiteral("0000000012345.67"));
                doc.textElement(QStringLiteral("tipoNatureza"),
                                item == 0 ? QStringLiteral("D") : QStringLiteral("C"));
                doc.endElement();
            }
            doc.endElement();
        }
        doc.commit();
    }
    const double seconds = double(timer.elapsed()) / 1000.0;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld entries, %.1f MB written in %.1f s, peak memory %.1f MB\n",
                static_cast<long long>(entries), double(QFileInfo(path).size()) / (1 << 20),
                seconds, double(usage.ru_maxrss) / 1024.0);
    return 0;
}
