#include "documents.h"

static void initDocumentResources()
{
    // The resources live in a static library: make sure they are registered.
    static const bool registered = [] {
        Q_INIT_RESOURCE(documents);
        return true;
    }();
    (void)registered;
}

QString storedDocumentPath(int n)
{
    initDocumentResources();
    return QStringLiteral(":/documents/dokument%1.rtf").arg(n);
}
