#pragma once
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

#include <QRectF>
#include <QString>

#include <memory>

class CouponListMo3;

// A new-user package card: an image, the entry's text, a countdown to its end and a button that
// follows the entry's link. When the countdown runs out it asks for the packages again; a card
// that is removed stops counting.
class CouponListView3 final : public LTBaseView {
    Q_OBJECT
public:
    explicit CouponListView3(const QRectF& frame, QWidget* parent = nullptr);

    void setIdx(qsizetype idx) { m_idx = idx; }
    void setMo(const std::shared_ptr<CouponListMo3>& mo);
    const std::shared_ptr<CouponListMo3>& mo() const { return m_mo; }
    QRectF buttonRect() const;
    void btnAction();
    QString countdownText() const { return m_countDownText; }
    qint64 countDownSecNum() const { return m_countDownSecNum; }
    bool counting() const { return m_timer.isActive(); }
    // The entry's text, cut to 50 characters and "..." from 51 on.
    QString shownText() const;
    // Where the count stands.
    QRectF countDownRect() const;
    // Where the text stands: from 12 under the top, as tall as its (at most two) wrapped lines.
    QRectF textRect() const;
    QString imageName() const;

    void changeThemeColor() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Over the text, the whole text as a tip (it may be cut to fit its two lines).
    bool event(QEvent* event) override;

private:
    void countDownConfig();
    // The text as it fits its two lines, fitted again only when the text or the width changed.
    const QString& fittedText() const;

    qsizetype m_idx = 0;
    qint64 m_countDownSecNum = 0;
    QString m_countDownText;
    std::shared_ptr<CouponListMo3> m_mo;
    RepeatingTimer m_timer;
    // The text as it fits its two lines, for the text and width it was fitted to, and its height.
    mutable QString m_fitted, m_fitFor;
    mutable double m_fitWidth = -1;
    mutable double m_fittedH = 0;
    // The part of the count painted last, repainted with the next second.
    QRectF m_countPainted;
};
