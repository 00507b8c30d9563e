#pragma once
#include "order/components/LimitPriceView.h"

// The limit-price editor of the older pending-order window: one row with the title on the left,
// no filter before the change handling, and a loaded order's band shown at once.
class LimitPriceView_Old final : public LimitPriceView {
    Q_OBJECT
public:
    explicit LimitPriceView_Old(const QRectF& frame, QWidget* parent = nullptr);

    WQLabel* aLab() const { return addsubLab; }
};
