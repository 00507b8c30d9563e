/*
 * Selects the one-row layout by passing OneRow to LimitPriceView's constructor.
 */
#include "order/components/LimitPriceView_Old.h"

LimitPriceView_Old::LimitPriceView_Old(const QRectF& frame, QWidget* parent) : LimitPriceView(frame, parent, OneRow{}) {}
