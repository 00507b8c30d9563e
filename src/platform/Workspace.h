#pragma once
#include <QString>
#include <QStringList>

class QUrl;

// The desktop around the client: the browser, the clipboard.
namespace Workspace {
// Opens an http or https address in the desktop browser; anything else is refused and logged.
bool openUrl(const QUrl& url);
bool openUrl(const QString& address);
// Addresses handed to the browser (and refused), for tests; in tests nothing is really opened.
QStringList openedUrls();
QStringList refusedUrls();
void setOpenForReal(bool on);

void copyText(const QString& text);
QString pasteboardText();
} // namespace Workspace
