#pragma once
#include "ui/LTBaseView.h"

class Decimal;

// The publish-for-copying box of the order forms: a check icon with its title, the master
// trader's voucher tip and a help icon. The host form decides when it may be ticked
// (applyPublishRule) and reads isSelect when it sends the order.
class CopyPubView final : public LTBaseView {
    Q_OBJECT
public:
    explicit CopyPubView(const QRectF& frame, QWidget* parent = nullptr);

    bool canPub() const { return m_canPub; }
    void setCanPub(bool canPub);
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool isSelect);
    bool isCanleSelect() const { return m_isCanleSelect; }
    void setIsCanleSelect(bool cancelled) { m_isCanleSelect = cancelled; }
    uint type = 0;  // 0 the panel's market forms, 3 its limit forms, 17 and 18 the order window's panels

    // The publish rule: the box may be ticked when the order is paid from the balance and its
    // amount is strictly above the account's copy limit (a limit that is no number counts as 0);
    // it is then ticked unless the user unticked it. Returns whether the box shows.
    bool applyPublishRule(bool isQuan, const Decimal& amount);
    static bool amountCanPublish(bool isQuan, const Decimal& amount, const QString& aCopyLimit);

    const QString& checkTip() const { return m_checkTip; }
    const QString& tipText() const { return m_tipText; }
    QString checkImageName() const;

    void tapCheeck();
    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void configCheckIcon();

    bool m_canPub = false;
    bool m_isSelect = true;
    bool m_isCanleSelect = false;
    bool m_inCheck = false;  // the pointer is over the check icon while it has a tip
    bool m_inHelp = false;
    QString m_checkTip;
    QString m_tipText;
    QString m_title;
};
