/*
 * Exercises DocumentWriter, which writes a court XML document to a path. beginRoot names the root,
 * its namespace and the extra prefixes; nested beginElement, textElement and endElement calls
 * build the body; and commit finishes the file. An element without a prefix takes the prefix of
 * its nearest prefixed ancestor, and each namespace URI is the base followed by /sagres2014/xml/
 * and the namespace name. Any misuse throws GenerationError, after which commit throws too and the
 * file at the path stays as it was; a writer destroyed without commit leaves nothing. The last
 * test holds the hand-written formatting byte-equal to QXmlStreamWriter with two-space
 * auto-formatting.
 */
#include "sagres/DocumentWriter.h"
#include "sagres/GenerationError.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>
#include <functional>
#include <gtest/gtest.h>

using zolt::sagres::DocumentWriter;
using zolt::sagres::GenerationError;
using zolt::test::TempDir;

namespace {

const QString kBase = QStringLiteral("http://court.test");

// Returns "<missing>" for an absent file, so a missing document fails the comparison instead of
// passing as empty output.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void openCadastros(DocumentWriter &doc)
{
    // The root's own prefix, aux, comes from its qualified name and is declared first, with the
    // namespace cadastrosAuxiliares. gen and tab follow in the order given.
    doc.beginRoot(QStringLiteral("aux:CadastrosAuxiliares"), QStringLiteral("cadastrosAuxiliares"),
                  {{QStringLiteral("gen"), QStringLiteral("genericos")},
                   {QStringLiteral("tab"), QStringLiteral("tabelasInternas")}});
}

} // namespace

TEST(DocumentWriter, WritesPrefixesByTheInheritanceRulesByteForByte)
{
    TempDir dir;
    const QString path = dir.filePath(QStringLiteral("CadastrosAuxiliares.xml"));
    {
        // Scoped so the writer is gone before the file is read back.
        DocumentWriter doc(path, kBase);
        openCadastros(doc);
        doc.beginElement(QStringLiteral("Programa"));
        doc.textElement(QStringLiteral("codigoPrograma"), QStringLiteral("0001"));
        // Empty text is written as a self-closing element.
        doc.textElement(QStringLiteral("tipoAcao"), QString());
        doc.beginElement(QStringLiteral("numeroLdo"));
        // An explicit prefix is kept, even though the parent numeroLdo takes aux.
        doc.textElement(QStringLiteral("gen:numero"), QStringLiteral("000012"));
        doc.endElement();
        // A child of a gen: element takes gen, not the root's prefix.
        doc.beginElement(QStringLiteral("gen:bloco"));
        // &, < and > are escaped, and ç is written as its two UTF-8 bytes. valor takes gen from
        // its parent.
        doc.textElement(QStringLiteral("valor"), QStringLiteral("A & B <C> ç"));
        doc.endElement();
        doc.endElement();
        doc.commit();
    }
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                "<aux:CadastrosAuxiliares "
                                "xmlns:aux=\"http://court.test/sagres2014/xml/cadastrosAuxiliares\""
                                " xmlns:gen=\"http://court.test/sagres2014/xml/genericos\""
                                " xmlns:tab=\"http://court.test/sagres2014/xml/tabelasInternas\">\n"
                                "  <aux:Programa>\n"
                                "    <aux:codigoPrograma>0001</aux:codigoPrograma>\n"
                                "    <aux:tipoAcao/>\n"
                                "    <aux:numeroLdo>\n"
                                "      <gen:numero>000012</gen:numero>\n"
                                "    </aux:numeroLdo>\n"
                                "    <gen:bloco>\n"
                                "      <gen:valor>A &amp; B &lt;C&gt; \xc3\xa7</gen:valor>\n"
                                "    </gen:bloco>\n"
                                "  </aux:Programa>\n"
                                "</aux:CadastrosAuxiliares>\n";
    EXPECT_EQ(readAll(path).toStdString(), expected.toStdString());
    // Only the document is left in the folder, with no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"CadastrosAuxiliares.xml"});
}

// Every misuse throws, and the writer then leaves neither the document nor a temporary file;
// an older document of the same name stays as it was.
TEST(DocumentWriter, MisuseThrowsAndLeavesNoPartialFile)
{
    using Step = std::function<void(DocumentWriter &)>;
    // The cases need no valid structure, only a name.
    const QString name = QStringLiteral("a");
    const struct
    {
        const char *what;
        Step steps;
    } cases[] = {
        {"element before the root", [&](DocumentWriter &d) { d.beginElement(name); }},
        {"root without prefix",
         [&](DocumentWriter &d) { d.beginRoot(QStringLiteral("Root"), name, {}); }},
        {"second root",
         [&](DocumentWriter &d) {
             openCadastros(d);
             // A second root is refused even when it has a prefix.
             d.beginRoot(QStringLiteral("x:R"), name, {});
         }},
        {"undeclared prefix",
         [&](DocumentWriter &d) {
             openCadastros(d);
             // openCadastros did not declare emp.
             d.beginElement(QStringLiteral("emp:Empenho"));
         }},
        {"element inside a text",
         [&](DocumentWriter &d) {
             openCadastros(d);
             d.beginElement(name);
             d.text(QStringLiteral("x"));
             // Mixed content is refused: an element after text inside the same element.
             d.beginElement(name);
         }},
        {"text after an element",
         [&](DocumentWriter &d) {
             openCadastros(d);
             d.beginElement(name);
             d.textElement(name, QStringLiteral("x"));
             // Text after a child element is refused too.
             d.text(QStringLiteral("y"));
         }},
        {"closing the root by hand",
         [&](DocumentWriter &d) {
             openCadastros(d);
             // The root is closed by commit, not by endElement.
             d.endElement();
         }},
        {"commit with an open element",
         [&](DocumentWriter &d) {
             openCadastros(d);
             d.beginElement(name);
             d.commit();
         }},
        {"commit without a root", [&](DocumentWriter &d) { d.commit(); }},
    };
    for (const auto &c : cases) {
        TempDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.xml"));
        QFile old(path);
        // A file already at the path must come through every failure unchanged.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        {
            DocumentWriter doc(path, kBase);
            EXPECT_THROW(c.steps(doc), GenerationError) << c.what;
            // The writer stays failed: the later commit throws instead of writing what was built
            // before the error.
            EXPECT_THROW(doc.commit(), GenerationError) << c.what << ": commit after a failure";
        }
        // After the destructor only the old file remains, still holding "old".
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.xml"}) << c.what;
        EXPECT_EQ(readAll(path), QByteArray("old")) << c.what;
    }
}

TEST(DocumentWriter, AbandonedDocumentLeavesNoFile)
{
    TempDir dir;
    {
        DocumentWriter doc(dir.filePath(QStringLiteral("EmpenhoseRP.xml")), kBase);
        openCadastros(doc);
        // Nothing is committed, so the destructor must remove what was written.
        doc.textElement(QStringLiteral("Empenho"), QStringLiteral("1"));
    } // as when a cancel or a database error unwinds the document
    // Hidden files are listed too, so a hidden temporary file would also fail the check.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(DocumentWriter, FolderThatCannotBeWrittenGivesAMessage)
{
    TempDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/doc.xml"));
    try {
        // The constructor itself throws when the folder does not exist; FAIL() runs only if it
        // returned.
        DocumentWriter doc(path, kBase);
        FAIL() << "no error";
    } catch (const GenerationError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível criar o arquivo")))
            << e.what();
    }
}

// A stray control character pasted into a register cannot go into an XML document; the message
// names the element, the character by its code and shows the text with the character as its
// code, so that the user can find and correct the record and no control character reaches a
// terminal. A byte WIN1252 leaves undefined reaches the program as a null.
TEST(DocumentWriter, CharacterThatXmlRefusesNamesTheElementAndTheCode)
{
    const struct
    {
        // Text holding one or more characters that XML refuses.
        QString value;
        // How the message describes the refused character.
        const char *character;
        // The whole text as the message shows it, with each refused character written as [#code].
        const char *shown;
    } cases[] = {
        {QStringLiteral("SECRETARIA") + QChar(0x0B) + QStringLiteral("DE OBRAS"),
         "código 11, hexadecimal 0B", "SECRETARIA[#11]DE OBRAS"},
        {QStringLiteral("FIM") + QChar(0x02), "código 2, hexadecimal 02", "FIM[#2]"},
        {QStringLiteral("A") + QChar(0xFFFF), "código 65535, hexadecimal FFFF", "A[#65535]"},
        {QStringLiteral("A") + QChar(0xD800) + QStringLiteral("B"),
         "código 55296, hexadecimal D800", "A[#55296]B"},
        {QStringLiteral("FORNECEDOR") + QChar(0) + QStringLiteral("LTDA") + QChar(0),
         "código 0, hexadecimal 00: um byte que o WIN1252 não define (81, 8D, 8F, 90 ou 9D "
         "hexadecimal) ou um caractere nulo",
         "FORNECEDOR[#0]LTDA[#0]"},
    };
    for (const auto &c : cases) {
        TempDir dir;
        DocumentWriter doc(dir.filePath(QStringLiteral("doc.xml")), kBase);
        openCadastros(doc);
        doc.beginElement(QStringLiteral("UnidadeOrcamentaria"));
        try {
            // The message names the element by its qualified name, aux:nomeUnidOrcamentaria, using
            // the prefix it inherited.
            doc.textElement(QStringLiteral("nomeUnidOrcamentaria"), c.value);
            ADD_FAILURE() << "no error for " << c.character;
        } catch (const GenerationError &e) {
            EXPECT_TRUE(e.message().contains(
                QStringLiteral("o texto de \"aux:nomeUnidOrcamentaria\" tem um caractere que o "
                               "XML não aceita (%1): \"%2\"")
                    .arg(QString::fromUtf8(c.character), QString::fromUtf8(c.shown))))
                << e.message().toStdString();
            // No character of the message may be a control character other than a line break, so
            // the offending characters appear only as their codes.
            for (const QChar ch : e.message())
                EXPECT_TRUE(ch.unicode() >= 0x20 || ch == u'\n') << c.character;
        }
    }
    // Tabs, line breaks and characters beyond the basic plane are text like any other.
    TempDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    {
        DocumentWriter doc(path, kBase);
        openCadastros(doc);
        // Tab, line feed and a character beyond the basic plane are accepted; the last is written
        // as four UTF-8 bytes.
        doc.textElement(QStringLiteral("a"),
                        QStringLiteral("x\ty\nz ") + QString::fromUcs4(U"\U0001F600"));
        doc.commit();
    }
    EXPECT_TRUE(readAll(path).contains("<aux:a>x\ty\nz \xf0\x9f\x98\x80</aux:a>"));
}

// The writer formats and escapes by hand; its bytes must stay those of the standard stream
// writer with automatic formatting, which the court's documents were first written with.
TEST(DocumentWriter, WritesTheSameBytesAsTheStandardStreamWriter)
{
    // Texts chosen to reach each formatting and escaping path: empty text (self-closing), the
    // special characters with both kinds of quote, tab, line feed and carriage return, leading and
    // trailing spaces with accents, and a surrogate pair.
    const QString texts[] = {
        QString(),
        QStringLiteral("0001"),
        QStringLiteral("x<y>&\"z' 'quoted'"),
        QStringLiteral("tab\there, line\nbreak, return\rend"),
        QStringLiteral("  AÇÃO ÉÍÕ ü  "),
        QString::fromUtf16(u"smile \U0001F600 end"),
    };
    TempDir dir;
    const QString path = dir.filePath(QStringLiteral("Documento.xml"));
    QByteArray body;
    // The reference writes into a buffer without an XML declaration; the declaration is prepended
    // to the expected bytes at the end.
    QXmlStreamWriter reference(&body);
    reference.setAutoFormatting(true);
    reference.setAutoFormattingIndent(2);
    {
        DocumentWriter doc(path, kBase);
        openCadastros(doc);
        reference.writeStartElement(QStringLiteral("aux:CadastrosAuxiliares"));
        // The reference uses no namespace support here: prefixes are written as part of the names
        // and declared as plain xmlns attributes, in the same order as openCadastros.
        for (const auto &[prefix, name] :
             {std::pair{"aux", "cadastrosAuxiliares"}, std::pair{"gen", "genericos"},
              std::pair{"tab", "tabelasInternas"}}) {
            reference.writeAttribute(QStringLiteral("xmlns:") + QLatin1String(prefix),
                                     DocumentWriter::namespaceUri(kBase, QLatin1String(name)));
        }
        for (const QString &text : texts) {
            doc.beginElement(QStringLiteral("Item"));
            reference.writeStartElement(QStringLiteral("aux:Item"));
            // Unprefixed valor becomes aux:valor, so the reference names it in full.
            doc.textElement(QStringLiteral("valor"), text);
            reference.writeStartElement(QStringLiteral("aux:valor"));
            // Writing no characters for empty text makes the reference close the element as a
            // self-closing tag, as DocumentWriter does.
            if (!text.isEmpty())
                reference.writeCharacters(text);
            reference.writeEndElement();
            doc.beginElement(QStringLiteral("gen:Vazio"));
            reference.writeStartElement(QStringLiteral("gen:Vazio"));
            // Fundo inside gen:Vazio inherits gen.
            doc.beginElement(QStringLiteral("Fundo"));
            reference.writeStartElement(QStringLiteral("gen:Fundo"));
            // An explicit tab: prefix inside a gen element stays tab.
            doc.textElement(QStringLiteral("tab:codigo"), text);
            reference.writeStartElement(QStringLiteral("tab:codigo"));
            if (!text.isEmpty())
                reference.writeCharacters(text);
            reference.writeEndElement();
            doc.endElement();
            reference.writeEndElement();
            doc.endElement();
            reference.writeEndElement();
            doc.endElement();
            reference.writeEndElement();
        }
        doc.commit();
        // Closes the reference's root the way commit closes the writer's.
        reference.writeEndDocument();
    }
    // After the declaration, the two writers' bytes must match exactly.
    EXPECT_EQ(readAll(path), "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body);
}
