#pragma once
#include <QString>

class CALayer;

// Text tags on layers, and finding a tagged layer among a layer's sublayers.
namespace CALayer_LTLine {

QString stringTag(const CALayer* layer);
void setStringTag(CALayer* layer, const QString& tag);
// Depth first in sublayer order, the receiver itself excluded; the first hit wins.
CALayer* layerWithStringTag(const CALayer* layer, const QString& tag);

} // namespace CALayer_LTLine
