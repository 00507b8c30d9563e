#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"

#include <QStringList>

// The product drop-down over the right column: one row per product code that can be ordered, the
// current product highlighted when it opens; a pick is announced with NFCK_ChangeOrder_SelCode.
// With fewer than 20 codes, opening it reloads the product catalogue first.
class OrderPNMenu final : public LTBaseView {
    Q_OBJECT
public:
    explicit OrderPNMenu(QWidget* parent = nullptr);

    static constexpr double btnx = 8, btny = 4.5, btnh = 27, menuh = 36, btnTag = 3000;

    void configContentRect(const QRectF& rect);
    const QRectF& contentRect() const { return m_rect; }
    bool hasConfigRect() const { return m_hasConfigRect; }
    double btnw() const { return m_btnw; }
    void configDatas(const QStringList& codes);
    const QStringList& codes() const { return m_codes; }
    int rowCount() const { return m_rows; }
    QString rowTitle(int row) const;
    // The row painted as the current product, or -1.
    int highlightedRow() const { return m_selRow; }
    uint typ() const { return m_typ; }
    void setTyp(uint typ) { m_typ = typ; }
    void show(bool shown);
    void shutAction() { show(false); }
    void selAction(int row);
    void configSelCode();
    void reqQuotitionList();
    void configCodeList(const QVariantList& list);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int rowAt(const QPointF& p) const;

    QRectF m_rect;
    bool m_hasConfigRect = false;
    double m_btnw = 0;
    uint m_typ = 0;
    QStringList m_codes;
    int m_rows = 0;
    int m_selRow = -1;
    int m_hover = -1;
    double m_offset = 0;
    ReplyGuard m_listGuard;
};
