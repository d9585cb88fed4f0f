// The five stored documents: what each one prints as plain text, and the
// rich-text form they share.
#include "documents_testing.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Gives one entry per paragraph, empty ones included. A text without the closing newline yields an
// empty list, so the count comparison in plainText fails instead of passing on a cut-off document.
QStringList paragraphsOf(int n)
{
    QString text = storedDocumentText(n);
    if (!text.endsWith(u'\n'))
        return {};
    // Without this the closing newline would add an empty last entry: "a\nb\n" must give two
    // paragraphs, not three.
    text.chop(1);
    return text.split(u'\n');
}

// Everything before the first paragraph: the font and colour tables.
QByteArray headerOf(const QByteArray& rtf)
{
    // The cut falls at the first \pard, which keeps the paragraphs, different in each document,
    // out of the comparison in oneSharedHeader.
    return rtf.left(rtf.indexOf("\\pard"));
}

} // namespace

// Qt Test runs the private slots as tests; one ending in _data fills the table for the slot of the
// same name, which then runs once per row.
class DocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void plainText_data();
    void plainText();
    void templateCharacteristics();
    void installationSteps();
    void personalDataArePlaceholders();
    void richTextForm_data();
    void richTextForm();
    void oneSharedHeader();
};

void DocumentsTest::plainText_data()
{
    // The values streamed into a row must follow this column order and these types. Row 1 reads:
    // heading at index 2 after two empty paragraphs, 12 paragraphs in all, about 160 characters.
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("emptyBefore");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<int>("aboutCharacters");
    QTest::addColumn<QString>("polishLine");

    QTest::newRow("1 Dane personalne") << 1 << "Dane personalne" << 2 << 12 << 160
                                       << "Imię i nazwisko: Jan Kowalski";
    QTest::newRow("2 Charakterystyki rozszerzeń") << 2 << "Charakterystyki rozszerzeń" << 2 << 23 << 520
                                                  << "Pakiet zawiera pięć szablonów dokumentów:";
    QTest::newRow("3 Oświadczenie") << 3 << "Oświadczenie" << 0 << 19 << 1700
                                    << "Przykładowo, dnia 1 stycznia 1998 r.";
    QTest::newRow("4 Sposób instalacji i użycia") << 4 << "Sposób instalacji i użycia" << 2 << 22 << 1000
                                                  << "2. Wybierz napęd, w którym znajduje się dyskietka "
                                                     "instalacyjna (zwykle A:).";
    QTest::newRow("5 Uwaga do Ostrena Kelmar 97") << 5 << "Uwaga do Ostrena Kelmar 97" << 0 << 10 << 820
                                                  << "Jan Kowalski";
}

void DocumentsTest::plainText()
{
    QFETCH(int, n);
    QFETCH(QString, heading);
    QFETCH(int, emptyBefore);
    QFETCH(int, paragraphs);
    QFETCH(int, aboutCharacters);
    QFETCH(QString, polishLine);

    const QString text = storedDocumentText(n);
    const QStringList lines = paragraphsOf(n);
    // A wrong count ends the test here, before the indexing below can run past the list.
    QCOMPARE(lines.size(), paragraphs);
    for (int i = 0; i < emptyBefore; ++i)
        QCOMPARE(lines[i], QString());
    QCOMPARE(lines[emptyBefore], heading);
    QVERIFY2(lines.contains(polishLine), qPrintable(text));
    // The length may differ by a fifth, in whole numbers: 160 / 5 = 32 accepts 128 to 192
    // characters, newlines counted.
    QVERIFY2(qAbs(text.size() - aboutCharacters) <= aboutCharacters / 5, qPrintable(QString::number(text.size())));
    // Every Polish letter came through as itself: no escape or byte is left over.
    QVERIFY(!text.contains(QStringLiteral("\\'")));
    QVERIFY(!text.contains(QChar(0xFFFD)));
}

void DocumentsTest::templateCharacteristics()
{
    const QStringList lines = paragraphsOf(2);
    for (const char* name : {"CV.DOT", "Dyskietka.dot", "Laser.dot", "Umowa.dot", "Karta.dot"}) {
        // Exactly one paragraph must open with the name and " - "; a missing description and a
        // repeated one both fail.
        const auto paragraphsNaming = std::count_if(lines.begin(), lines.end(), [name](const QString& line) {
            return line.startsWith(QLatin1String(name) + QLatin1String(" - "));
        });
        QVERIFY2(paragraphsNaming == 1, name);
    }
}

void DocumentsTest::installationSteps()
{
    const QStringList lines = paragraphsOf(4);
    // The dot must follow the first digit, so a paragraph starting with "10. " would not count as
    // a step.
    const QRegularExpression step(QStringLiteral("^([1-9])\\. "));
    QStringList numbers;
    qsizetype lastStep = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto match = step.match(lines[i]);
        if (match.hasMatch()) {
            numbers << match.captured(1);
            lastStep = i;
        }
    }
    // Compares order as well as content, so a missing, repeated or swapped step fails. Past this
    // point lastStep is a real index, no longer -1.
    QCOMPARE(numbers, QStringList({"1", "2", "3", "4", "5", "6"}));
    QVERIFY(lines.contains(QStringLiteral("3. Podaj katalog pakietu Ostrena Kelmar 97 (domyślnie C:\\OsKelmar) "
                                          "lub wskaż go przyciskiem Przeglądaj.")));
    // After the steps: lost pages can be printed at the end of the installation.
    const QStringList after = lines.mid(lastStep + 1);
    QVERIFY(std::any_of(after.begin(), after.end(), [](const QString& line) {
        return line.contains(QStringLiteral("wydrukować ponownie na końcu instalacji"));
    }));
}

void DocumentsTest::personalDataArePlaceholders()
{
    const QStringList lines = paragraphsOf(1);
    // With the heading at index 2, these are entries 4 to 7. On a shorter document mid returns
    // fewer entries, which fails the comparison without an index error.
    QCOMPARE(lines.mid(4, 4), QStringList({
                                  "Imię i nazwisko: Jan Kowalski",
                                  "Adres: ul. Przykładowa 1 m. 2",
                                  "Miejscowość: 00-000 Przykładowo",
                                  "Telefon: (00) 000-00-00",
                              }));
}

void DocumentsTest::richTextForm_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("bytes");
    QTest::newRow("1") << 1 << 716;
    QTest::newRow("2") << 2 << 1355;
    QTest::newRow("3") << 3 << 2691;
    QTest::newRow("4") << 4 << 2483;
    QTest::newRow("5") << 5 << 1660;
}

void DocumentsTest::richTextForm()
{
    QFETCH(int, n);
    QFETCH(int, bytes);
    const QByteArray rtf = storedDocumentRtf(n);
    QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl"));
    QVERIFY(rtf.contains("\\deflang1045"));
    QVERIFY(!rtf.contains("\\ansicpg"));
    // A quarter either way: 716 / 4 = 179 accepts 537 to 895 bytes.
    QVERIFY2(qAbs(rtf.size() - bytes) <= bytes / 4, qPrintable(QString::number(rtf.size())));
    // The cast matters where char is signed: a byte such as 0xB3 would be negative there and pass
    // the test.
    for (char c : rtf)
        QVERIFY(uchar(c) < 0x80); // Polish letters only as escapes

    // The heading: a centred paragraph in 14-point type.
    const QByteArray headingMark = "\\pard\\qc\\plain\\f1\\fs28 ";
    QCOMPARE(rtf.count(headingMark), 1);
    // Every escape stands in a font of the Central European set (f1, f2).
    const QRegularExpression westernWithEscape(QStringLiteral("\\\\f0\\\\[^\\r\\n]*\\\\'"));
    QVERIFY(!westernWithEscape.match(QString::fromLatin1(rtf)).hasMatch());
}

void DocumentsTest::oneSharedHeader()
{
    const QByteArray header = headerOf(storedDocumentRtf(1));
    QVERIFY(header.contains("\\fcharset238"));
    QVERIFY(header.contains("{\\colortbl\\red0\\green0\\blue0;}"));
    // Equality with document 1 carries the two checks above over to the other four.
    for (int n = 2; n <= StoredDocumentCount; ++n)
        QCOMPARE(headerOf(storedDocumentRtf(n)), header);
}

QTEST_GUILESS_MAIN(DocumentsTest)
#include "documents_test.moc"
