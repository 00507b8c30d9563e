#pragma once
#include "order/panel/OrderDropMenu.h"
#include "platform/ReplyGuard.h"

#include <QStringList>

// The product drop-down over the right column: one row per product code that can be ordered, the
// current product highlighted when it opens; a pick is announced with NFCK_ChangeOrder_SelCode.
// With fewer than 20 codes, opening it reloads the product catalogue first.
class OrderPNMenu final : public OrderDropMenu {
    Q_OBJECT
public:
    explicit OrderPNMenu(QWidget* parent = nullptr);

    static constexpr double btnTag = 3000;

    void configDatas(const QStringList& codes);
    const QStringList& codes() const { return m_codes; }
    QString rowTitle(int row) const override;
    // The row painted as the current product, or -1.
    int highlightedRow() const { return m_selRow; }
    uint typ() const { return m_typ; }
    void setTyp(uint typ) { m_typ = typ; }
    void show(bool shown) override;
    void selAction(int row) override;
    void configSelCode();
    void reqQuotitionList();
    void configCodeList(const QVariantList& list);

protected:
    void rectConfigured() override { configDatas(m_codes); }
    int restingRow() const override { return m_selRow; }
    QColor restingColor() const override;

private:
    uint m_typ = 0;
    QStringList m_codes;
    int m_selRow = -1;
    ReplyGuard m_listGuard;
};
