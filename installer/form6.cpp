/*
 * Loads the stored documents into rich-text boxes once, at construction, and hands out their plain
 * text by number.
 */
#include "form6.h"

#include "documents.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form6::Form6()
{
    setWindowTitle(u"Form6"_s);
    RTB1 = new platform::RichTextBox(this);
    RTB2 = new platform::RichTextBox(this);
    RTB3 = new platform::RichTextBox(this);
    RTB4 = new platform::RichTextBox(this);
    RTB5 = new platform::RichTextBox(this);
    int n = 1;
    for (platform::RichTextBox* box : boxes())
        box->loadFile(storedDocumentPath(n++));
}

QString Form6::document(int n) const
{
    // Numbers outside 1 to 5 give an empty string; n = 3 reads index 2, RTB3.
    if (n < 1 || n > StoredDocumentCount)
        return {};
    return boxes()[std::size_t(n - 1)]->text();
}

} // namespace installer
