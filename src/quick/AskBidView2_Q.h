#pragma once
#include "ui/LTBaseView.h"

#include <QColor>
#include <QString>

#include <memory>

class ProductMO;

// The quick chart header's price pair: the last price and the day's change of the shown product,
// each a small caption and a bigger coloured value. It does not react to clicks.
class AskBidView2_Q final : public LTBaseView {
    Q_OBJECT
public:
    explicit AskBidView2_Q(const QRectF& frame, QWidget* parent = nullptr);

    void setMo(const std::shared_ptr<ProductMO>& mo);
    const std::shared_ptr<ProductMO>& mo() const { return m_mo; }

    // What is shown, for tests.
    QString sellText() const { return m_sellValue; }
    QString changeText() const { return m_changeValue; }
    QColor valueColor() const { return m_color; }
    QRectF sellRect() const { return m_sellRect; }
    QRectF changeRect() const { return m_changeRect; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateText();

    std::shared_ptr<ProductMO> m_mo;
    QString m_sellCaption, m_changeCaption, m_sellValue, m_changeValue;
    QColor m_color;
    QRectF m_sellRect, m_changeRect;
};
