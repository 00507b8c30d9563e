#pragma once
#include "chart/windows/StockPKMO.h"
#include "ui/LTBaseView.h"

class WQLabel;

// One cell of the product details' statistics grid: the value above its name, and a separator on
// the right edge.
class ItemPK final : public LTBaseView {
    Q_OBJECT
public:
    explicit ItemPK(const QRectF& frame, QWidget* parent = nullptr);

    void bindMO(const StockPKMO::Ptr& mo);
    bool showVLine() const { return m_showVLine; }
    void setShowVLine(bool show);

    WQLabel* conLab() const { return m_conLab; }
    WQLabel* tipLab() const { return m_tipLab; }
    QWidget* vline() const { return m_vline; }

private:
    StockPKMO::Ptr m_mo;
    bool m_showVLine = false;
    WQLabel* m_conLab = nullptr;
    WQLabel* m_tipLab = nullptr;
    QWidget* m_vline = nullptr;
};
