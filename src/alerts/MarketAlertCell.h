#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class RemindMO;

// One listed alert of the alert window: the side word with its mark, the target price, the
// tolerance and the expiry, with change and delete image buttons (both off while a row is edited).
class MarketAlertCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit MarketAlertCell(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kCellH = 54, kLrMar = 12;
    using Block = std::function<void(const std::shared_ptr<RemindMO>& mo, qint64 idx)>;

    Block changeBlock, deleteBlock;

    void bindData(const std::shared_ptr<RemindMO>& mo, qint64 idx);
    void bindData(const std::any& data) override;
    void setBtnDisable(bool disable);
    bool btnDisable() const { return m_disable; }
    const std::shared_ptr<RemindMO>& mo() const { return m_mo; }
    qint64 idx() const { return m_idx; }

    QRectF changeRect() const { return QRectF(width() - 46, 11, 14, 14); }
    QRectF deleteRect() const { return QRectF(width() - 26, 11, 14, 14); }
    QString sideText() const;
    QString priceText() const;
    QString toleranceText() const;
    QString expiryText() const;
    QRectF expiryRect() const;
    QString changeImage() const;
    QString deleteImage() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<RemindMO> m_mo;
    qint64 m_idx = -1;
    bool m_disable = false;
};
