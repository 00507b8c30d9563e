#pragma once
#include <QString>

// Opening links from the client in the user's browser.
namespace NSURL_Action {
// Opens an http or https address; an empty text, a text that is not an address or any other
// scheme opens nothing. Returns whether the link was handed to the browser.
bool openUrl(const QString& text);
} // namespace NSURL_Action
