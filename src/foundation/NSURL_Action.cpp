#include "foundation/NSURL_Action.h"

#include "foundation/NSString_LTABStr.h"
#include "platform/Workspace.h"

namespace NSURL_Action {

bool openUrl(const QString& text)
{
    if (!NSString_LTABStr::lt_notemptyString(text)) return false;
    const QUrl url = NSString_LTABStr::lt_toURL0(text);
    if (url.isEmpty()) return false;
    return Workspace::openUrl(url);  // refuses every scheme but http and https
}

} // namespace NSURL_Action
