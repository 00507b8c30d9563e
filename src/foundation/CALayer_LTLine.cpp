#include "foundation/CALayer_LTLine.h"

#include "foundation/CALayer.h"

namespace CALayer_LTLine {

QString stringTag(const CALayer* layer) { return layer ? layer->stringTag() : QString(); }

void setStringTag(CALayer* layer, const QString& tag)
{
    if (layer) layer->setStringTag(tag);
}

CALayer* layerWithStringTag(const CALayer* layer, const QString& tag)
{
    if (!layer || tag.isNull()) return nullptr;
    for (const auto& sub : layer->sublayers()) {
        if (!sub->stringTag().isNull() && sub->stringTag() == tag) return sub.get();
        if (CALayer* inner = layerWithStringTag(sub.get(), tag)) return inner;
    }
    return nullptr;
}

} // namespace CALayer_LTLine
