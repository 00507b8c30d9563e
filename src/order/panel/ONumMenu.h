#pragma once
#include "order/panel/OrderDropMenu.h"

#include <QVariantList>

// The lot-count drop-down over the right column: rows of two texts as the host gives them; a pick
// is announced with NFCK_ChangeOrder_SelNum (the row and its index) and a click outside the list
// closes it. The column places, fills and opens it.
class ONumMenu final : public OrderDropMenu {
    Q_OBJECT
public:
    explicit ONumMenu(QWidget* parent = nullptr);

    static constexpr double btnTag = 5000;

    void configDatas(const QVariantList& datas);
    const QVariantList& datas() const { return m_datas; }
    QString rowTitle(int row) const override;
    qint64 idx() const { return m_idx; }
    void setIdx(qint64 idx);
    void show(bool shown) override;
    // A click on the row: selects it and closes the menu.
    void selAction(int row) override;

protected:
    void rectConfigured() override { configDatas(m_datas); }
    int restingRow() const override { return int(m_idx); }
    QColor restingColor() const override;
    double maxFontSize() const override { return 12; }

private:
    void buildRows();

    QVariantList m_datas;
    qint64 m_idx = 0;
};
