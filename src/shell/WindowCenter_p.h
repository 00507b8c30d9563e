#pragma once
// Helpers shared by the window centre's source files (WindowCenter*.cpp); not for other callers.
#include "foundation/Shorthands.h"
#include "model/LTPublicData.h"
#include "ui/BaseWindow.h"

#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <functional>

class LTResponse;

namespace WindowCenterParts {

using ::lsk;
// The base address of the product's web site, ending in "/".
QString staticBase();

// The shown window tagged with the tag, or a new one of the given size carrying the tag.
template <typename W>
W* windowByTag(const QString& tag, const QSizeF& size, bool* created = nullptr)
{
    if (auto* found = qobject_cast<W*>(LTPublicData::sharedData().windowWithStringTag(tag))) {
        if (created) *created = false;
        return found;
    }
    auto* window = new W(QRectF(QPointF(0, 0), size));
    window->stringTag = tag;
    if (created) *created = true;
    return window;
}

// A pop-up's call recorded, with its button and close actions kept for runButtonAction and runShutAction.
void recordPopup(const QString& name, const QVariantMap& args, std::function<void()> button, std::function<void()> shut);
QVariantMap responseArgs(const LTResponse& r);

} // namespace WindowCenterParts
