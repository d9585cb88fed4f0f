// The five stored documents that the print form prints, held as rich text
// in the program's resources.
#pragma once

#include <QString>

inline constexpr int StoredDocumentCount = 5;

// Where stored document n (1 to 5) lies among the program's resources.
QString storedDocumentPath(int n);
