// The rich-text box: the plain text of RTF documents, sound and malformed.
#include "platform/richtext.h"

#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

// A small document with most of what the reader handles.
const QByteArray Sample = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss Arial;}"
                          "{\\f1\\froman\\fcharset238 Times New Roman;}}\r\n"
                          "{\\colortbl\\red0\\green0\\blue0;}{\\*\\generator Test;}\r\n"
                          "\\deflang1045\\pard\\plain\\f1\\fs28 \\par\r\n"
                          "\\pard\\qc\\plain\\f1\\fs28 Spos\\'f3b instalacji i u\\'bfycia\\par\r\n"
                          "\\pard\\plain\\f1\\fs28 C:\\\\OsKelmar {\\b pogrubione}\\tab \\u261?\\uc2 \\u380\\'bf\\'bf"
                          "\\line koniec\\par\r\n"
                          "{\\pict\\bin3 }}}}\\par\r\n"
                          "}\r\n";
const QString SampleText = QStringLiteral("\nSposób instalacji i użycia\nC:\\OsKelmar pogrubione\tąż\nkoniec\n\n");

} // namespace

// The table pins one rule of the reader in each row, and the sample checks many of them together.
// The cut and damaged documents have no exact expected text; they test that reading stays within
// the input. The box tests cover loading and replacing a document.
class RichTextTest : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void sampleDocument();
    void everyCutOfADocumentIsRead();
    void damagedDocumentsAreRead();
    void boxLoadsAFile();
    void boxWithAMissingFileIsEmpty();
};

void RichTextTest::plainText_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // Paragraphs and breaks.
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 one\\par two\\par}") << "one\ntwo\n";
    QTest::newRow("empty paragraphs") << QByteArray("{\\rtf1\\par\\par x\\par}") << "\n\nx\n";
    // The brace that closes the document also ends an unfinished paragraph. Without that brace no
    // line end is added, as the row "missing closing brace" shows.
    QTest::newRow("last paragraph without \\par") << QByteArray("{\\rtf1 one\\par two}") << "one\ntwo\n";
    QTest::newRow("\\line and \\tab") << QByteArray("{\\rtf1 a\\line b\\tab c\\par}") << "a\nb\tc\n";
    QTest::newRow("backslash before a line end is \\par") << QByteArray("{\\rtf1 a\\\nb\\par}") << "a\nb\n";
    // CR and LF are dropped without leaving a blank, so the letters on both sides join.
    QTest::newRow("line ends in the source are no text") << QByteArray("{\\rtf1 a\r\nb\rc\nd\\par}") << "abcd\n";
    QTest::newRow("\\pard is no paragraph end") << QByteArray("{\\rtf1 a\\pard b\\par}") << "ab\n";

    // Characters.
    QTest::newRow("cp1250 escapes, small letters")
        << QByteArray("{\\rtf1 Za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 ja\\'9f\\'f1\\par}") << "Zażółć gęślą jaźń\n";
    QTest::newRow("cp1250 escapes, capital letters")
        << QByteArray("{\\rtf1 \\'a5\\'c6\\'ca\\'a3\\'d1\\'d3\\'8c\\'8f\\'af\\par}") << "ĄĆĘŁŃÓŚŹŻ\n";
    QTest::newRow("upper-case hex digits") << QByteArray("{\\rtf1 \\'B9\\'BF\\par}") << "ąż\n";
    QTest::newRow("8-bit bytes read as cp1250") << QByteArray("{\\rtf1 \xb9\x9c\xbf\\par}") << "ąśż\n";
    QTest::newRow("escaped backslash and braces")
        << QByteArray("{\\rtf1 C:\\\\OsKelmar \\{x\\}\\par}") << "C:\\OsKelmar {x}\n";
    // The first blank after \b0 only ends the control word; the second one is text.
    QTest::newRow("control word eats one blank")
        << QByteArray("{\\rtf1\\b bold\\b0  text\\par}") << "bold text\n";
    QTest::newRow("numeric parameter ends the word") << QByteArray("{\\rtf1\\fs28x\\par}") << "x\n";
    // A minus belongs to the parameter only when a digit follows. Here the word is \b, and "- x"
    // remains as text.
    QTest::newRow("hyphen that starts no number is text") << QByteArray("{\\rtf1\\b- x\\par}") << "- x\n";
    // \~ gives a no-break space, \- leaves nothing and \_ becomes a plain hyphen.
    QTest::newRow("symbols")
        << QByteArray("{\\rtf1 a\\~b\\emdash c\\endash d\\-e\\_f\\bullet\\par}")
        << QString::fromUtf16(u"a\u00A0b\u2014c\u2013de-f\u2022\n");
    QTest::newRow("quotes") << QByteArray("{\\rtf1\\ldblquote x\\rdblquote\\lquote y\\rquote\\par}")
                            << QString::fromUtf16(u"\u201Cx\u201D\u2018y\u2019\n");
    QTest::newRow("tab byte") << QByteArray("{\\rtf1 a\tb\\par}") << "a\tb\n";

    // Unicode.
    QTest::newRow("\\u with its fallback") << QByteArray("{\\rtf1 \\u261?x\\par}") << "ąx\n";
    // Each \'b9 counts as one fallback character, although it takes four bytes in the source.
    QTest::newRow("\\uc2 skips two fallback characters")
        << QByteArray("{\\rtf1\\uc2 \\u261\\'b9\\'b9x\\par}") << "ąx\n";
    // The blank after 261 ends the control word and is no fallback, so x directly follows the
    // letter.
    QTest::newRow("\\uc0 skips none") << QByteArray("{\\rtf1\\uc0 \\u261 x\\par}") << "ąx\n";
    // 65536 - 3 = 65533, which is U+FFFD.
    QTest::newRow("negative \\u counts from 65536") << QByteArray("{\\rtf1 \\u-3?\\par}")
                                                      << QString::fromUtf16(u"\uFFFD\n");
    // Three characters are still to be skipped when the group closes; the brace cancels them, so x
    // is kept.
    QTest::newRow("fallback ends with its group") << QByteArray("{\\rtf1\\uc3{\\u261}x\\par}") << "ąx\n";
    // The count of 0 ends with the inner group. Outside it the count is 1 again and the question
    // mark is skipped.
    QTest::newRow("\\uc holds only in its group") << QByteArray("{\\rtf1{\\uc0\\u261}\\u261?\\par}") << "ąą\n";
    QTest::newRow("a control word is one fallback character")
        << QByteArray("{\\rtf1 \\u261\\emdash x\\par}") << "ąx\n";

    // Groups and destinations.
    QTest::newRow("groups keep their text") << QByteArray("{\\rtf1 a{\\b b{\\i c}}d\\par}") << "abcd\n";
    QTest::newRow("font and colour tables skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}{\\colortbl;\\red0\\green0\\blue0;}x\\par}")
        << "x\n";
    QTest::newRow("style sheet and information skipped")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}x\\par}") << "x\n";
    // The nested group's closing brace must not end the skipping, and a \par inside the skipped
    // group adds no line end.
    QTest::newRow("every {\\* } skipped")
        << QByteArray("{\\rtf1{\\*\\generator Foo;}{\\*\\unknown {nested} text\\par}x\\par}") << "x\n";
    QTest::newRow("text after a skipped group") << QByteArray("{\\rtf1 a{\\info b}c\\par}") << "ac\n";
    // The blank ends \bin3 and the next three braces are data. The letter b still belongs to the
    // picture, whose group ends at the fourth brace.
    QTest::newRow("binary data skipped, braces and all")
        << QByteArray("{\\rtf1 a{\\pict\\bin3 }}}b}c\\par}") << "ac\n";

    // Malformed input: the text read so far.
    QTest::newRow("empty input") << QByteArray() << "";
    QTest::newRow("missing closing brace") << QByteArray("{\\rtf1 one\\par two") << "one\ntwo";
    QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 ab\\") << "ab";
    QTest::newRow("cut inside an escape") << QByteArray("{\\rtf1 ab\\'b") << "ab";
    QTest::newRow("cut right after \\'") << QByteArray("{\\rtf1 ab\\'") << "ab";
    // Only the \' is dropped; the two characters after it are read as ordinary text.
    QTest::newRow("escape without hex digits") << QByteArray("{\\rtf1 a\\'zzb\\par}") << "azzb\n";
    QTest::newRow("cut inside a skipped group") << QByteArray("{\\rtf1 a{\\fonttbl{\\f0 Arial;}") << "a";
    // The second brace has no open group left to close, so reading stops and the b behind it is
    // lost.
    QTest::newRow("extra closing brace ends the document") << QByteArray("{\\rtf1 a\\par}}b\\par") << "a\n";
    QTest::newRow("closing brace first") << QByteArray("}abc") << "";
    QTest::newRow("huge parameters")
        << QByteArray("{\\rtf1\\fs99999999999999999999 \\u99999999999999999999?x\\uc-5 \\u-99999999999 y\\par}")
        << "xy\n";
    // The length reaches past the end, so the rest of the input, closing brace included, counts as
    // data and no line end follows.
    QTest::newRow("binary data longer than the input") << QByteArray("{\\rtf1 a\\bin999999999999 bc}") << "a";
    QTest::newRow("\\bin with a negative length") << QByteArray("{\\rtf1 a\\bin-5 b\\par}") << "ab\n";
    QTest::newRow("very long control word")
        << (QByteArray("{\\rtf1\\") + QByteArray(5000, 'x') + QByteArray(" y\\par}")) << "y\n";
}

void RichTextTest::plainText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QCOMPARE(platform::rtfToPlainText(rtf), text);
}

void RichTextTest::sampleDocument()
{
    QCOMPARE(platform::rtfToPlainText(Sample), SampleText);
}

// A document cut anywhere, as a short read would cut it, gives text without
// reading past its end (the sanitizers watch the reads).
void RichTextTest::everyCutOfADocumentIsRead()
{
    // Both ends are included: length 0 is the empty document and the last round reads the whole
    // sample.
    for (qsizetype length = 0; length <= Sample.size(); ++length) {
        // A copy of exactly this length, so that any read past it is caught.
        const QByteArray cut(Sample.constData(), length);
        const QString text = platform::rtfToPlainText(cut);
        // A cut can fall inside an escape or a control word, so the exact text is not predicted.
        // It must just not be longer than the text of the whole document.
        QVERIFY2(text.size() <= SampleText.size(), qPrintable(QString::number(length)));
    }
}

void RichTextTest::damagedDocumentsAreRead()
{
    // The fixed seed gives the same sequence in each run, so a failing round can be repeated.
    std::mt19937 random(1045);
    const QByteArray alphabet = "{}\\'*0123456789abcdefuc-; \r\n\xb9";
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = Sample;
        // One to eight changes; the same position can be drawn twice.
        const int changes = 1 + int(random() % 8);
        for (int i = 0; i < changes; ++i)
            damaged[qsizetype(random() % damaged.size())] = alphabet[qsizetype(random() % alphabet.size())];
        // The damaged document is also cut at a random length, from 0 to its full size, and copied
        // so that the buffer ends exactly there.
        const QByteArray exact(damaged.constData(), qsizetype(random() % (damaged.size() + 1)));
        (void)platform::rtfToPlainText(exact);
    }
}

void RichTextTest::boxLoadsAFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("d.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Sample);
    // Closing writes out buffered bytes; loadFile() opens the file by name and would otherwise
    // miss them.
    file.close();

    platform::RichTextBox box;
    QVERIFY(box.loadFile(file.fileName()));
    QCOMPARE(box.rtf(), Sample);
    QCOMPARE(box.text(), SampleText);

    // The new document must replace the loaded one, not be added to it.
    box.setRtf("{\\rtf1 inny\\par}");
    QCOMPARE(box.text(), QStringLiteral("inny\n"));
}

void RichTextTest::boxWithAMissingFileIsEmpty()
{
    platform::RichTextBox box;
    // The box is filled first, so that an empty text afterwards shows that the failed load cleared
    // it.
    box.setRtf("{\\rtf1 stary\\par}");
    // A path that begins with ":/" names a Qt resource, so the result does not depend on the
    // machine's disk.
    QVERIFY(!box.loadFile(QStringLiteral(":/no/such/document.rtf")));
    QCOMPARE(box.text(), QString());
}

QTEST_MAIN(RichTextTest)
#include "richtext_test.moc"
