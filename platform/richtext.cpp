/*
 * Turns an RTF document into plain text and keeps both in a widget. A reader walks the bytes once,
 * sending braces to the group handling, backslashes to the control-word handling and other
 * printable bytes to the text output. Reading state lives in a stack of groups, saved at an
 * opening brace and restored at the closing one, so a skipped destination ends with its group.
 * Text from bytes, escapes and control words passes through one function, which drops fallback
 * characters and skipped text. Reading stops at the brace that closes the document's group, or at
 * the end of the input.
 */
#include "richtext.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Code page 1250, bytes 80 to FF; the five unassigned bytes read as U+FFFD.
constexpr std::array<char16_t, 128> Cp1250High = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Bytes below 80 are ASCII and map to themselves; the rest index the table from its first entry.
// B9, for example, is 185, and 185 - 128 = 57 gives U+0105.
QChar cp1250(std::uint8_t byte)
{
    return byte < 0x80 ? QChar(char16_t(byte)) : QChar(Cp1250High[byte - 0x80]);
}

// Destinations whose group holds no body text.
constexpr std::array<std::string_view, 22> SkippedDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "object",
    "header", "headerl", "headerr", "headerf", "footer", "footerl",
    "footerr", "footerf", "footnote", "listtable", "listoverridetable",
    "revtbl", "rsidtbl", "filetbl", "xmlnstbl", "generator",
};

// Control words that stand for one piece of plain text.
struct TextWord {
    // Compared as a whole and in this exact case, so \pard is not taken for \par.
    std::string_view word;
    std::u16string_view text;
};
constexpr std::array<TextWord, 15> TextWords = {{
    {"par", u"\n"},
    {"sect", u"\n"},
    {"page", u"\n"},
    {"line", u"\n"},
    {"tab", u"\t"},
    {"emdash", u"\u2014"},
    {"endash", u"\u2013"},
    {"emspace", u"\u2003"},
    {"enspace", u"\u2002"},
    {"bullet", u"\u2022"},
    {"lquote", u"\u2018"},
    {"rquote", u"\u2019"},
    {"ldblquote", u"\u201C"},
    {"rdblquote", u"\u201D"},
    {"zwnj", u"\u200C"},
}};

// Control symbols (a backslash and one non-letter) that stand for text.
struct TextSymbol {
    char symbol;
    char16_t text;
};
constexpr std::array<TextSymbol, 5> TextSymbols = {{
    {'\\', u'\\'},
    {'{', u'{'},
    {'}', u'}'},
    {'~', u'\u00A0'},
    {'_', u'-'},
}};

// Ten digits give at most 9,999,999,999, which a long long holds. controlWord() reads later digits
// past without adding them, so a long run of digits cannot overflow.
constexpr int MaxParameterDigits = 10;
constexpr long long MaxParameter = 2'000'000'000;
constexpr int MaxUnicodeSkip = 1000;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Serves one document: position, group stack and output are not reset, so a new input needs a new
// reader. It holds a view of the input, so the bytes must outlive it.
class RtfReader {
public:
    explicit RtfReader(QByteArrayView input)
        : in_(input)
    {
    }

    QString read()
    {
        while (pos_ < in_.size() && !finished_)
            step();
        // A complete document ends its last paragraph even without a \par.
        if (complete_ && !out_.isEmpty() && !out_.endsWith(u'\n'))
            out_ += u'\n';
        return out_;
    }

private:
    struct Group {
        bool skip = false;     // inside a destination without body text
        int unicodeSkip = 1;   // \uc: fallback characters after each \u
        bool ignorable = false; // "\*" seen: the group's destination is skipped
    };

    void step()
    {
        const char c = in_[pos_++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            controlSequence();
            break;
        case '\t':
            text(u"\t");
            break;
        default:
            if (std::uint8_t(c) >= 0x20) // line ends and other control bytes are not text
                character(cp1250(std::uint8_t(c)));
            break;
        }
    }

    void openGroup()
    {
        stack_.push_back(state_);
        state_.ignorable = false;
        pendingFallback_ = 0;
    }

    void closeGroup()
    {
        pendingFallback_ = 0;
        if (stack_.empty()) { // a brace that closes nothing: the document ends
            finished_ = true;
            return;
        }
        state_ = stack_.back();
        stack_.pop_back();
        // An emptied stack means that the document's own group has closed. Nothing else sets
        // complete_, so input cut short gets no line break added at its end.
        if (stack_.empty()) {
            finished_ = true;
            complete_ = true;
        }
    }

    void controlSequence()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (isLetter(c)) {
            controlWord();
            return;
        }
        ++pos_;
        if (c == '\'') {
            hexEscape();
            return;
        }
        if (c == '*') {
            state_.ignorable = true;
            return;
        }
        // With a CR LF pair this takes the CR, and step() then drops the LF as a control byte, so
        // the pair gives one break.
        if (c == '\r' || c == '\n') { // a backslash before a line end is \par
            text(u"\n");
            return;
        }
        const auto* symbol = std::find_if(TextSymbols.begin(), TextSymbols.end(),
                                          [c](const TextSymbol& s) { return s.symbol == c; });
        if (symbol != TextSymbols.end())
            character(QChar(symbol->text));
        else
            fallbackConsumed(); // \- and other symbols: no text, but one fallback character
    }

    void hexEscape()
    {
        int value = 0;
        int digits = 0;
        // A byte that is no hex digit is left for the next step. In \'b9 the value goes 11, then
        // 11 * 16 + 9 = 185, which cp1250() maps to U+0105.
        while (digits < 2 && pos_ < in_.size()) {
            const int v = hexValue(in_[pos_]);
            if (v < 0)
                break;
            value = value * 16 + v;
            ++digits;
            ++pos_;
        }
        if (digits == 2)
            character(cp1250(std::uint8_t(value)));
        // A cut-off escape gives no character.
    }

    void controlWord()
    {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const std::string_view word(in_.data() + start, std::size_t(pos_ - start));

        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        // A minus belongs to the word just when a digit follows; in \par-x it stays as body text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            if (digits < MaxParameterDigits)
                parameter = parameter * 10 + (in_[pos_] - '0');
            ++digits;
            ++pos_;
            hasParameter = true;
        }
        parameter = std::min(parameter, MaxParameter);
        if (negative)
            parameter = -parameter;
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiter belongs to the word

        applyWord(word, hasParameter, parameter);
    }

    void applyWord(std::string_view word, bool hasParameter, long long parameter)
    {
        // Tested ahead of the skip rules because the raw bytes may contain braces or backslashes,
        // which would upset the group stack even inside a skipped picture. The length is cut to
        // what remains, so pos_ stays within the input.
        if (word == "bin") { // binary data: skipped, whatever bytes it holds
            const qsizetype length = hasParameter ? qsizetype(std::max(parameter, 0LL)) : 0;
            pos_ += std::min(length, in_.size() - pos_);
            return;
        }
        if (state_.ignorable || isSkippedDestination(word)) {
            // In {\rtf1{\fonttbl ...}} the stack holds two groups when \fonttbl is read, so skip
            // is set. Directly in the outer group it holds one, and the word is passed over.
            if (stack_.size() > 1) // the document's own group is never skipped
                state_.skip = true;
            state_.ignorable = false;
            return;
        }
        if (word == "uc") {
            state_.unicodeSkip = hasParameter ? int(std::clamp(parameter, 0LL, (long long)MaxUnicodeSkip)) : 1;
            return;
        }
        if (word == "u" && hasParameter) {
            const long long code = parameter < 0 ? parameter + 65536 : parameter;
            if (code >= 0 && code <= 0xFFFF)
                character(QChar(char16_t(code)));
            pendingFallback_ = state_.unicodeSkip;
            return;
        }
        const auto* textWord = std::find_if(TextWords.begin(), TextWords.end(),
                                            [word](const TextWord& t) { return t.word == word; });
        if (textWord != TextWords.end()) {
            text(textWord->text);
            return;
        }
        fallbackConsumed();
    }

    static bool isSkippedDestination(std::string_view word)
    {
        return std::find(SkippedDestinations.begin(), SkippedDestinations.end(), word) != SkippedDestinations.end();
    }

    // One character of body text, unless it is a \u fallback character.
    void character(QChar ch)
    {
        const char16_t unit = ch.unicode();
        text(std::u16string_view(&unit, 1));
    }

    // A piece of body text that counts as one character, the same way.
    void text(std::u16string_view t)
    {
        if (pendingFallback_ > 0) {
            --pendingFallback_;
            return;
        }
        if (!state_.skip)
            out_ += QStringView(t.data(), qsizetype(t.size()));
    }

    void fallbackConsumed()
    {
        if (pendingFallback_ > 0)
            --pendingFallback_;
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    std::vector<Group> stack_;
    Group state_;
    // Kept outside Group because a brace clears it instead of saving it.
    int pendingFallback_ = 0;
    bool finished_ = false;
    bool complete_ = false;
    QString out_;
};

} // namespace

QString rtfToPlainText(QByteArrayView rtf)
{
    return RtfReader(rtf).read();
}

RichTextBox::RichTextBox(QWidget* parent)
    : QWidget(parent)
{
}

bool RichTextBox::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setRtf({});
        return false;
    }
    setRtf(file.readAll());
    return true;
}

void RichTextBox::setRtf(const QByteArray& rtf)
{
    rtf_ = rtf;
    // text_ is derived here and nowhere else, so rtf() and text() describe the same document after
    // either way of loading.
    text_ = rtfToPlainText(rtf_);
}

} // namespace platform
