#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class MsgMoMarket;
class MsgMoMessage;
class MsgMoTrade;

// A card row of the market, trade and system tabs: a card inset 30 points on both sides, from 12
// points below the row's top to its bottom, with the message's texts and its time at the right.
// System rows act when clicked (bgBlock); the others do nothing.
class MsgCardCell : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit MsgCardCell(const QRectF& frame, QWidget* parent = nullptr);

    static constexpr double kCvx = 30, kLabx = 18, kTextW = 375, kTimeW = 83;

    std::function<void(qint64 idx)> bgBlock;
    void setIdx(qint64 idx) { m_idx = idx; }

protected:
    QRectF cardRect() const { return QRectF(kCvx, 12, width() - 2 * kCvx, height() - 12); }
    QRectF timeRect(double y) const;
    void paintCard(QPainter& p) const;
    void mouseReleaseEvent(QMouseEvent* event) override;

    qint64 m_idx = -1;
};

class MsgCellMarket final : public MsgCardCell {
    Q_OBJECT
public:
    using MsgCardCell::MsgCardCell;
    static double cellH(const MsgMoMarket& mo);
    using MsgCardCell::bindData;  // the base row's overload stays visible
    void bindData(const std::shared_ptr<MsgMoMarket>& mo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<MsgMoMarket> m_mo;
};

class MsgCellTrade final : public MsgCardCell {
    Q_OBJECT
public:
    using MsgCardCell::MsgCardCell;
    static double cellH(const MsgMoTrade& mo);
    using MsgCardCell::bindData;  // the base row's overload stays visible
    void bindData(const std::shared_ptr<MsgMoTrade>& mo);
    QColor plColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<MsgMoTrade> m_mo;
};

class MsgCellMessage final : public MsgCardCell {
    Q_OBJECT
public:
    using MsgCardCell::MsgCardCell;
    static double cellH(const MsgMoMessage& mo);
    using MsgCardCell::bindData;  // the base row's overload stays visible
    void bindData(const std::shared_ptr<MsgMoMessage>& mo);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<MsgMoMessage> m_mo;
};
