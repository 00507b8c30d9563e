#pragma once
#include "ui/LTBaseView.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <functional>

// The wrapping strip of exchange tabs over the all-products list; the first tab (index -1) is all
// exchanges, the others 0, 1, 2 ... in group order.
class ProductSubHead final : public LTBaseView {
    Q_OBJECT
public:
    explicit ProductSubHead(const QRectF& frame, QWidget* parent = nullptr);

    QFont font;
    double vw = 0;          // width available for tabs
    double vh = 36;         // height the rows of tabs need
    bool firstConfig = false;
    std::function<void(qint64 idx)> selIdxBlock;

    qint64 idx() const { return m_idx; }
    const QStringList& list() const { return m_list; }
    // Tab frames in the strip, one per title.
    const QList<QRectF>& tabFrames() const { return m_frames; }

    void configDatas(const QStringList& titles);
    void reloadDatas();
    void selIdx(qint64 index) { setIdx(index); }
    void setIdx(qint64 index);
    void setSelIdxBlock(std::function<void(qint64)> block) { selIdxBlock = std::move(block); }
    void configSubsFrame() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    qint64 m_idx = -1;
    qint64 m_hover = -2;
    QStringList m_list;
    QList<QRectF> m_frames;
};
