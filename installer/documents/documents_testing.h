// For tests: the stored documents read straight from the resources.
#pragma once

#include "documents.h"

#include "platform/richtext.h"

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray storedDocumentRtf(int n)
{
    QFile file(storedDocumentPath(n));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The plain text that printing stored document n hands to the printer.
inline QString storedDocumentText(int n)
{
    return platform::rtfToPlainText(storedDocumentRtf(n));
}
