// The rich-text box: holds a rich-text (RTF) document and gives its plain
// text, each paragraph ending in a line break.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QWidget>

namespace platform {

// The plain text of an RTF document: its characters without formatting,
// each paragraph ending in "\n". Hexadecimal escapes and 8-bit characters are
// read as code page 1250. Destinations that hold no body text (font, colour
// and style tables, document information, every "{\* ...}") are skipped.
// Malformed input never fails: it yields the text read up to the fault.
QString rtfToPlainText(QByteArrayView rtf);

// The control: never drawn by the program, it only holds its document.
class RichTextBox : public QWidget {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Loads the document from a file or a Qt resource; false, and the box
    // left empty, when it cannot be read.
    bool loadFile(const QString& path);

    void setRtf(const QByteArray& rtf);
    const QByteArray& rtf() const { return rtf_; }

    // The document's plain text.
    const QString& text() const { return text_; }

private:
    QByteArray rtf_;
    QString text_;
};

} // namespace platform
