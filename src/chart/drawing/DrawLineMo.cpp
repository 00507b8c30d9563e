/*
 * Gives a chart drawing its ID, its record form, a shifted copy and the geometry helpers for its
 * view points. The record and the copy work on price and time anchors, while a change of canvas
 * size touches view points alone. Wave types carry their anchors in one list, other types in up to
 * three start, middle and end pairs. The slope and intercept helpers belong together, because a
 * vertical line has a special form in both.
 */
#include "chart/drawing/DrawLineMo.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSColor_LT.h"
#include "model/LTModelFields.h"
#include "platform/Clock.h"

namespace {

qint64 g_lastID = 0;

// A time already in seconds passes unchanged, so converting twice does no harm: 1.7e12 becomes
// 1.7e9, and 1.7e9 stays.
double secondsOf(double time) { return time > 1e10 ? time / 1000 : time; }

} // namespace

DrawLineMo::DrawLineMo() : ID(nextID()) {}

DrawLineMo::DrawLineMo(const QColor& color, double width) : DrawLineMo()
{
    lineColor = color;
    lineWidth = width;
}

QString DrawLineMo::nextID()
{
    // If the clock reads 1000 and the last ID was 1000, the result is 1001. A clock set back still
    // gives rising IDs.
    g_lastID = std::max(Clock::nowMs(), g_lastID + 1);
    return QString::number(g_lastID);
}

bool DrawLineMo::isWaveType(uint type) { return type == 60 || type == 61 || type == 62 || type == 64 || type == 65; }

bool DrawLineMo::canSetLineWidth() const { return drawType != 0 && drawType != 23 && drawType != 100 && drawType != 101; }

QVariantMap DrawLineMo::dictWithPrice(double price, double time)
{
    return QVariantMap{{QStringLiteral("p"), price}, {QStringLiteral("t"), time}};
}

QVariantMap DrawLineMo::drawPointsData() const
{
    QVariantList points;
    if (isNewDrawType()) {
        points = tpDatas;
    } else {
        // A pair counts only when its price and time are both above 0, so a drawing without a
        // middle anchor yields two points.
        const double anchors[3][2] = {{startPrice, startTime}, {midPrice, midTime}, {endPrice, endTime}};
        for (const auto& a : anchors)
            if (a[0] > 0 && a[1] > 0) points.append(dictWithPrice(a[0], a[1]));
    }
    const QColor color = lineColor.isValid() ? lineColor : DayNightThemeManager::sharedData().Orange_Title();
    QVariantMap d{{QStringLiteral("ID"), ID},
                  {QStringLiteral("dt"), qint64(drawType)},
                  {QStringLiteral("points"), points},
                  {QStringLiteral("lineType"), qint64(lineType)},
                  {QStringLiteral("lineColor"), NSColor_LT::hexStringValue(color)},
                  {QStringLiteral("lineWidth"), lineWidth},
                  {QStringLiteral("isLock"), isLock},
                  {QStringLiteral("isHide"), isHide}};
    if (!text.isEmpty()) d.insert(QStringLiteral("text"), text);
    return d;
}

std::shared_ptr<DrawLineMo> DrawLineMo::cloneMo(double onePxPerPrice)
{
    auto copy = std::make_shared<DrawLineMo>();
    copy->lineWidth = lineWidth;
    copy->lineColor = lineColor;
    copy->lineType = lineType;
    copy->drawType = drawType;
    copy->isLock = isLock;
    copy->code = code;
    copy->klineType = klineType;
    copy->text = text;
    copy->isHide = false;

    // Convert before copying, so that this drawing and the copy hold the same unit.
    startTime = secondsOf(startTime);
    midTime = secondsOf(midTime);
    endTime = secondsOf(endTime);
    copy->startTime = startTime;
    copy->midTime = midTime;
    copy->endTime = endTime;

    const double offset = 10 * onePxPerPrice;
    // A price of 0 means an unset anchor and must stay 0, or the copy would gain a false one. With
    // onePxPerPrice 0.5, a price of 100 becomes 95.
    auto lowered = [offset](double price) { return price > 0 ? price - offset : 0.0; };
    copy->startPrice = lowered(startPrice);
    copy->midPrice = lowered(midPrice);
    copy->endPrice = lowered(endPrice);

    for (const QVariant& v : tpDatas) {
        const QVariantMap anchor = LTModelValue::mapValue(v);
        const double p = LTModelValue::real(anchor.value(QStringLiteral("p"))) - offset;
        copy->tpDatas.append(QVariantMap{{QStringLiteral("p"), QString::asprintf("%f", p)},
                                         {QStringLiteral("t"), LTModelValue::text(anchor.value(QStringLiteral("t")))}});
    }
    return copy;
}

void DrawLineMo::setDrawSize(const QSizeF& size)
{
    if (size.isNull() || size == drawSize) return;
    if (drawSize.isNull() || drawSize.isEmpty()) {
        drawSize = size;   // nothing to scale from
        return;
    }
    // Reads drawSize by reference, so drawSize may change only after the last point is rescaled.
    // For widths 200 and 400, x 50 becomes -0.25, then 100.
    auto rescale = [&](const QPointF& p) { return getLocalPoint(getLogicPoint(p, drawSize), size); };
    for (QPointF& p : linePoints) p = rescale(p);
    startPoint = rescale(startPoint);
    lastPoint = rescale(lastPoint);
    drawSize = size;
}

QPointF DrawLineMo::getLogicPoint(const QPointF& p, const QSizeF& size)
{
    return QPointF(p.x() / size.width() - 0.5, p.y() / size.height() - 0.5);
}

QPointF DrawLineMo::getLocalPoint(const QPointF& p, const QSizeF& size)
{
    return QPointF((p.x() + 0.5) * size.width(), (p.y() + 0.5) * size.height());
}

double DrawLineMo::caculateKWithPoint(const QPointF& p, const QPointF& last)
{
    if (p.x() == last.x()) return 0;
    return (last.y() - p.y()) / (last.x() - p.x());
}

double DrawLineMo::caculateBWithPoint(const QPointF& p, const QPointF& last)
{
    // For (1,3) and (3,7) this gives (9 - 7) / 2 = 1, which matches slope 2.
    if (p.x() == last.x()) return last.x();
    return (p.y() * last.x() - last.y() * p.x()) / (last.x() - p.x());
}
