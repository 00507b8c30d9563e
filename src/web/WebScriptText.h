#pragma once
#include <QString>

// Texts of the scripts the client writes into pages.
namespace WebScriptText {

// The queue entry that stands for the local-storage hand-over, made when it runs.
inline const QString kHandOverMarker = QStringLiteral("\x01handover");

// The text as a single-quoted script string literal: quotes, backslashes and line breaks escaped.
QString literal(const QString& text);
// The script run only in a document of the origin, its error (or "") as the result.
QString guarded(const QString& script, const QString& origin);
// "scheme://host[:port]" of the address, as a page's location.origin reads it.
QString originOf(const QString& address);

} // namespace WebScriptText
